/*
 * Drives the Camera beside each brain from the virtual camera of highest priority. Awake() asks
 * the scene for a BrainStep, whose Draw() calls UpdateBrains(); that walks the list of enabled
 * brains, shared by all scenes, and runs ManualUpdate() on those of its own scene. ManualUpdate()
 * picks the target, starts or advances a blend and writes the result through Show(). Shown() reads
 * that result back from the transform and Camera, which is how a new blend finds its starting
 * pose.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {
std::vector<CameraBrain*>& EnabledBrains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}
void Drop(CameraBrain* brain) {
    auto& list = EnabledBrains();
    list.erase(std::remove(list.begin(), list.end(), brain), list.end());
}

// Runs the scene's brains in step 9 of the frame.
class BrainStep : public FrameSystem {
  public:
    explicit BrainStep(Scene& scene) : scene_(scene) {}
    void Draw() override { CameraBrain::UpdateBrains(scene_); }

  private:
    Scene& scene_;
};
}  // namespace

CameraBrain::CameraBrain() = default;
CameraBrain::~CameraBrain() {
    Drop(this);
}

void CameraBrain::Awake() {
    // The result is not needed: the call is there so that the scene has the step that updates this
    // brain.
    scene().GetSystem<BrainStep>();
}
void CameraBrain::OnEnable() {
    EnabledBrains().push_back(this);
}
void CameraBrain::OnDisable() {
    Drop(this);
}

void CameraBrain::UpdateBrains(Scene& scene) {
    // By index: a brain's update never enables another, but stay safe if one does.
    auto& list = EnabledBrains();
    // The size is read again on each round, so a brain appended meanwhile is still updated in this
    // pass.
    for (size_t i = 0; i < list.size(); ++i)
        if (&list[i]->scene() == &scene) list[i]->ManualUpdate();
}

float CameraBrain::Ease(BlendStyle style, float t) {
    t = math::Clamp01(t);
    switch (style) {
        case BlendStyle::Cut:
            return 1;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseIn:
            return t * t;
        case BlendStyle::EaseOut:
            // EaseIn mirrored: at t = 0.5 this gives 0.75 where EaseIn gives 0.25.
            return 1 - (1 - t) * (1 - t);
        case BlendStyle::EaseInOut:
            // Smoothstep, with zero slope at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156.
            return t * t * (3 - 2 * t);
    }
    return t;
}

float CameraBrain::blendProgress() const {
    return blending_ && blend_.time > 0 ? math::Clamp01(elapsed_ / blend_.time) : 1.0f;
}

CameraBrain::Pose CameraBrain::Shown() const {
    // The 60 degrees stand only when no Camera sits beside the brain.
    Pose p{transform().position(), transform().rotation(), 60};
    if (const Camera* camera = GetComponent<Camera>()) p.fieldOfView = camera->fieldOfView();
    return p;
}

CameraBrain::Pose CameraBrain::Of(const VirtualCamera& camera) {
    return {camera.transform().position(), camera.transform().rotation(), camera.fieldOfView()};
}

void CameraBrain::Show(const Pose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(pose.fieldOfView);
}

void CameraBrain::ManualUpdate() {
    const Clock& clock = scene().clock();
    // A second call in one frame would add the frame's time to the blend twice. The initial
    // UINT64_MAX keeps the first frame from being taken as done.
    if (updatedFrame_ == clock.frameCount) return;
    updatedFrame_ = clock.frameCount;

    VirtualCamera* best = VirtualCamera::HighestPriority(scene());
    // hadActive_ stays set, so the next virtual camera to appear is blended to from wherever the
    // Camera is then, not cut to.
    if (!best) {
        active_ = nullptr;
        blending_ = false;
        return;
    }
    if (best != active_.get()) {
        const bool blend = hadActive_ && blend_.style != BlendStyle::Cut && blend_.time > 0;
        // Must be read before Show() below moves the transform.
        if (blend) from_ = Shown();
        blending_ = blend;
        elapsed_ = 0;
        active_ = best;
        hadActive_ = true;
    }
    const Pose target = Of(*best);
    if (!blending_) {
        Show(target);
        return;
    }
    elapsed_ += ignoreTimeScale_ ? clock.unscaledDeltaTime : clock.deltaTime;
    const float t = elapsed_ / blend_.time;
    // Also catches a frame longer than the rest of the blend; showing the target itself ends
    // exactly on it, without rounding from the interpolation.
    if (t >= 1) {
        blending_ = false;
        Show(target);
        return;
    }
    const float k = Ease(blend_.style, t);
    // Ease() already keeps k within 0..1, so the unclamped lerp cannot overshoot the field of
    // view.
    Show({math::Lerp(from_.position, target.position, k),
          math::Slerp(from_.rotation, target.rotation, k),
          math::LerpUnclamped(from_.fieldOfView, target.fieldOfView, k)});
}

}  // namespace engine
