#pragma once
// Steers a rigid body like a vehicle with a ThirdPersonControl. From tap to release, every
// physics step: when the control has moved, the widget's x turns it (below); then the widget's
// y drives it along its own forward axis at sign(y) x _speedFactor(|y|) x _speed, backwards
// when pulled down, its vertical velocity untouched.
//
// Turning: a goal _speedFactor(|x|) x _maxRotateAngle degrees round from the current heading,
// the share 1 - e^(-_rotationSpeed x step) of the way there, and that angle in degrees, signed
// by x, set as the body's angular velocity about world up (taken as radians per second: with
// the defaults a full deflection turns about 2.5 rad/s).
//
// On release the body stops across and stops turning, and IsGrounded is refreshed with the
// grounded test; it keeps falling unless grounded.
//
// Placing one: on the steered body's object, with _thirdPersonControl and _rigidbody set in the
// template's builder (the events are joined when the object wakes) and a _speedFactor curve over
// 0..1 of the widget's travel: the empty curve reads 0, and nothing moves until one is set.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Physics.h"
#include "kit/input/ThirdPersonControl.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class ThirdPersonMovement : public engine::Component {
  public:
    engine::Ref<ThirdPersonControl> _thirdPersonControl;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::AnimationCurve _speedFactor;  // widget deflection -> speed and turn factor
    float _speed = 2;
    float _rotationSpeed = 35;
    float _maxRotateAngle = 5;  // degrees
    float _groundedLength = 0.3f;
    int _groundedLayer = engine::Physics::kAllLayers;

    // The grounded test as of the last release.
    bool IsGrounded() const { return _grounded; }

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    void OnTap(engine::Vector3 p);
    void OnRelease(engine::Vector3 p);
    void Turn(engine::Rigidbody& body, float dx);
    void Drive(engine::Rigidbody& body, float dy);

    bool _grounded = false;
};

}  // namespace kit
