#pragma once
// A hand cursor for recording gameplay videos: it glides after the pointer at `_zDistance`
// in front of the camera (critically damped, no speed limit) and tips forward with a circle
// under its fingertip while the pointer is down.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {
class Camera;
}
namespace kit {
class AbstractInputController;
}

class VideoHandController : public engine::Component {
  public:
    engine::Ref<kit::AbstractInputController> _abstractInputController;  // taps and releases
    engine::Ref<engine::SceneObject> _view;                              // the hand image
    engine::Ref<engine::SceneObject> _viewCircle;  // the circle under the fingertip
    float _tapAngle = 30;                          // degrees about x while pressed
    float _tapAngleAnimationDuration = 0.2f;       // s
    float _smoothTime = 0.2f;                      // s
    float _zDistance = 5;                          // world units in front of the camera, 1..20
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _moveVelocity{0};  // the smoothing state

    static constexpr float kPressedCircleScale = 0.058f;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void OnTap(engine::Vector3 position);
    void OnRelease(engine::Vector3 position);
    void Press(engine::Vector3 viewAngles, float circleScale);
};
