/*
 * Maps triggers to clips and drives the object from whichever started last. Setting a trigger only
 * records an index; the clip starts in the next Advance, which steps the player and writes the
 * pose to the transform and the colour targets. The animator is registered with the RenderSystem
 * while enabled.
 */
#include "engine/render/Animator.h"

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {

Animator::~Animator() {
    Leave();
}

void Animator::SetClip(std::string trigger, AnimationClip clip) {
    for (auto& entry : clips_)
        if (entry.trigger == trigger) {
            // The entry is replaced in place, so pending_ and current_ still point at the same
            // trigger; a pending one will start the new clip.
            entry.clip = std::move(clip);
            player_.Stop();
            return;
        }
    // Growing the list moves the clips; a playing clip would dangle, so playback stops.
    player_.Stop();
    const int id = StringToHash(trigger);
    clips_.push_back({std::move(trigger), id, std::move(clip)});
}

bool Animator::HasTrigger(std::string_view trigger) const {
    for (const auto& entry : clips_)
        if (entry.trigger == trigger) return true;
    return false;
}

void Animator::SetTrigger(std::string_view trigger) {
    SetTrigger(StringToHash(trigger));
}

// A later trigger overwrites a pending one, so the last one set before Advance wins. An unknown id
// leaves the pending trigger as it was.
void Animator::SetTrigger(int id) {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].id == id) {
            pending_ = static_cast<int>(i);
            return;
        }
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Through unsigned char, so bytes above 127 are not sign-extended into the upper bits of
        // the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetFloat(int id, float value) {
    for (FloatParameter& p : floats_)
        if (p.id == id) {
            p.value = value;
            return;
        }
    floats_.push_back({id, value});
}

float Animator::GetFloat(int id) const {
    for (const FloatParameter& p : floats_)
        if (p.id == id) return p.value;
    return 0;
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (pending_ >= 0 && clips_[static_cast<size_t>(pending_)].trigger == trigger) pending_ = -1;
}

std::string_view Animator::currentTrigger() const {
    return current_ >= 0 ? std::string_view(clips_[static_cast<size_t>(current_)].trigger)
                         : std::string_view();
}

void Animator::Advance(float dt) {
    if (pending_ >= 0) {
        current_ = pending_;
        pending_ = -1;
        ++playCount_;
        player_.Play(clips_[static_cast<size_t>(current_)].clip);
        // Without this the clip would start one frame's time in and skip its first key.
        dt = 0;  // the first pose is the clip's start
    }
    AnimationClip::Pose pose;
    // When Step returns false nothing is written, and the object keeps the pose it has.
    if (player_.Step(dt, pose)) Apply(pose);
}

void Animator::Apply(const AnimationClip::Pose& pose) {
    Transform& t = transform();
    if (pose.hasPosition) t.SetLocalPosition(pose.position);
    if (pose.hasScale) t.SetLocalScale(pose.scale);
    if (pose.hasRotation) t.SetLocalRotation(math::Euler(pose.eulerAngles));
    if (pose.hasColor) {
        if (auto* text = GetComponent<WorldText>()) text->SetColor(pose.color);
        if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor(pose.color);
        if (auto* mesh = GetComponent<MeshRenderer>()) mesh->material().SetColor(pose.color);
    }
}

void Animator::OnEnable() {
    if (system_) return;
    system_ = &scene().GetSystem<RenderSystem>();
    system_->Add(*this);
}

void Animator::OnDisable() {
    Leave();
}
void Animator::OnDestroy() {
    Leave();
}

// Runs from disable, destroy and the destructor; clearing system_ turns the later calls into
// no-ops and lets OnEnable register again.
void Animator::Leave() {
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

}  // namespace engine
