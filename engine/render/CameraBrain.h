#pragma once
// Sits beside a Camera and makes it show the virtual camera of highest priority. When that
// camera changes, the brain blends from the pose it is showing at that moment (so a blend cut
// short by another change carries on smoothly) to the new camera's live pose, over the blend
// time with the blend's ease; position, rotation and field of view blend together. The first
// camera ever shown is cut to. With no live virtual camera the Camera is left alone.
//
// The brain runs in step 9 of the frame, before drawing, after every LateUpdate has moved the
// virtual cameras. A renderer that cannot be sure to run after it calls UpdateBrains first;
// each brain does its work once per frame whoever asks.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain : public Component {
  public:
    enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };
    struct Blend {
        BlendStyle style = BlendStyle::EaseInOut;
        float time = 2;  // seconds
    };

    CameraBrain();
    ~CameraBrain() override;

    Blend defaultBlend() const { return blend_; }
    void SetDefaultBlend(Blend blend) { blend_ = blend; }
    // Blend on unscaled time, so a paused game still blends.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    VirtualCamera* activeVirtualCamera() const { return active_.get(); }
    bool isBlending() const { return blending_; }
    float blendProgress() const;  // 0..1 of the time; 1 when not blending

    // Runs this frame's update now if it has not run yet.
    void ManualUpdate();
    static void UpdateBrains(Scene& scene);

    // 0..1 to 0..1, with Ease(s, 0) = 0 and Ease(s, 1) = 1.
    static float Ease(BlendStyle style, float t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60;
    };
    Pose Shown() const;
    static Pose Of(const VirtualCamera& camera);
    void Show(const Pose& pose);

    Blend blend_;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> active_;
    bool hadActive_ = false;
    bool blending_ = false;
    float elapsed_ = 0;
    Pose from_;
    uint64_t updatedFrame_ = UINT64_MAX;
};

}  // namespace engine
