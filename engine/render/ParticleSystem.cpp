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

ParticleSystem::~ParticleSystem() { Leave(); }

void ParticleSystem::Awake() { awoken_ = true; }

void ParticleSystem::OnEnable() {
    if (!system_) {
        system_ = &scene().GetSystem<RenderSystem>();
        system_->Add(*this);
    }
    if (awoken_ && playOnAwake_) {
        awoken_ = false;
        simulation_.Play();
    }
}

void ParticleSystem::OnDisable() {
    Leave();
    simulation_.Stop(true);
}

void ParticleSystem::OnDestroy() { Leave(); }

void ParticleSystem::Leave() {
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>())
            p->simulation_.Play();
    } else {
        simulation_.Play();
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            p->simulation_.Stop(clear);
    } else {
        simulation_.Stop(clear);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
            p->simulation_.Clear();
    } else {
        simulation_.Clear();
    }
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
    simulation_.Step(dt, transform().localToWorldMatrix());
    if (destroyIn_ >= 0) {
        destroyIn_ -= dt;
        if (destroyIn_ <= 0) {
            destroyIn_ = -1;
            scene().Destroy(gameObject());
        }
    }
}

}  // namespace engine
