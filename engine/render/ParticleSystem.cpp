#include "engine/render/ParticleSystem.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// A seed per effect, so that two effects side by side do not draw the same pattern.
uint32_t NextSeed() {
    static uint32_t seed = 0x9E3779B9u;
    seed = seed * 1664525u + 1013904223u;
    return seed;
}
}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : simulation_(std::move(settings), NextSeed()) {}

ParticleSystem::~ParticleSystem() {
    Leave();
}

void ParticleSystem::Awake() {
    awoken_ = true;
}

void ParticleSystem::OnEnable() {
    if (!system_) {
        system_ = &scene().GetSystem<RenderSystem>();
        system_->Add(*this);
    }
    // Decided at the first step, so that code creating the effect can still turn it off.
    if (awoken_) {
        awoken_ = false;
        autoPlayPending_ = true;
    }
}

void ParticleSystem::OnDisable() {
    Leave();
    simulation_.Stop(true);
}

void ParticleSystem::OnDestroy() {
    Leave();
}

void ParticleSystem::Leave() {
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

void ParticleSystem::BeginEmission() {
    simulation_.Play();
    ++playCount_;
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        autoPlayPending_ = false;
        BeginEmission();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (!withChildren) {
        autoPlayPending_ = false;
        simulation_.Stop(clear);
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        p->Stop(false, clear);
}

void ParticleSystem::Clear(bool withChildren) {
    if (!withChildren) {
        simulation_.Clear();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        p->simulation_.Clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return simulation_.IsAlive();
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (p->simulation_.IsAlive()) return true;
    return false;
}

void ParticleSystem::PlayDetached(float destroyDuration) {
    transform().SetParent(nullptr, true);
    Play();
    destroyIn_ = std::max(destroyDuration, 0.0f);
}

void ParticleSystem::Simulate(float dt) {
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (playOnAwake_) BeginEmission();
    }
    // Most effects rest between plays: those skip the step, and only an emitting one needs
    // where its emitter stands (live particles move in world space).
    unstepped_ += dt;
    const float step = unstepped_;
    // (Less a hair, so that two sixtieths make a thirtieth whatever the rounding.)
    if (step >= simulation_.settings().stepSeconds - 1e-5f) {
        unstepped_ = 0;
        if (simulation_.isEmitting())
            simulation_.Step(step, transform().localToWorldMatrix());
        else if (simulation_.IsAlive())
            simulation_.Step(step, Matrix4(1.0f));
    }
    if (destroyIn_ >= 0) {
        destroyIn_ -= dt;
        if (destroyIn_ <= 0) {
            destroyIn_ = -1;
            scene().Destroy(gameObject());
        }
    }
}

}  // namespace engine
