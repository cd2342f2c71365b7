#pragma once
// Runs a rigid body with a JoystickControl. From tap to release, every physics step: when the
// stick has moved (outside its dead zone) the object turns a fifth of the way towards the
// stick's direction; then the body's horizontal velocity becomes
// max(0, _speedFactor(DistanceFactor) x _speed) along that direction, its vertical velocity
// untouched. Inside the dead zone it does not turn but still runs at the curve's speed for that
// strength. On release the body stops across and stops turning; it keeps falling unless the
// grounded test finds ground under it.
//
// Placing one: on the character (the object that turns, with its Rigidbody, rotation frozen
// so that contacts do not tip it), _joystickControl and _rigidbody set in the template's builder
// (the events are joined when the object wakes), and a _speedFactor curve over 0..1 of the
// stick's travel: the empty curve reads 0, and nothing moves until the designer sets one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Physics.h"
#include "kit/input/JoystickControl.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class JoystickMovement : public engine::Component {
  public:
    engine::Ref<JoystickControl> _joystickControl;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::AnimationCurve _speedFactor;  // stick strength -> speed factor
    float _speed = 2;                     // units per second at factor 1
    float _groundedLength = 0.3f;
    int _groundedLayer = engine::Physics::kAllLayers;

    // The grounded test at the object's position now.
    bool IsGrounded() const;

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    void OnTap(engine::Vector3 p);
    void OnRelease(engine::Vector3 p);
};

}  // namespace kit
