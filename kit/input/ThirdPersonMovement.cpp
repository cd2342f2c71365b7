/*
 * Between tap and release each physics step reads the widget once, hands its x to Turn and its y
 * to Drive, and both write velocities to the body instead of moving the transform. OnRelease ends
 * the steps and stores the ground test that IsGrounded reports.
 */
#include "kit/input/ThirdPersonMovement.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "kit/input/BodyMover.h"
#include "kit/motion/QuaternionUtil.h"

namespace kit {

using engine::Quaternion;
namespace math = engine::math;

namespace {
// The angle of a rotation in degrees, 0..360; atan2 keeps small angles exact where acos(w)
// would lose them.
float AngleDegrees(Quaternion q) {
    return 2 * std::atan2(glm::length(engine::Vector3(q.x, q.y, q.z)), q.w) * math::kRad2Deg;
}
}  // namespace

void ThirdPersonMovement::Awake() {
    SetEnabled(false);  // steps only from tap to release
    if (ThirdPersonControl* control = _thirdPersonControl.get()) {
        control->MouseTapEvent.Add(this, &ThirdPersonMovement::OnTap);
        control->MouseReleaseEvent.Add(this, &ThirdPersonMovement::OnRelease);
    }
}

void ThirdPersonMovement::OnTap(engine::Vector3) {
    SetEnabled(true);
}

void ThirdPersonMovement::OnRelease(engine::Vector3) {
    SetEnabled(false);
    // Tested before Stop, which takes the result.
    _grounded = BodyMover::IsGrounded(transform().position(), _groundedLength, _groundedLayer);
    if (engine::Rigidbody* body = _rigidbody.get()) BodyMover::Stop(*body, _grounded);
}

void ThirdPersonMovement::FixedUpdate() {
    const ThirdPersonControl* control = _thirdPersonControl.get();
    engine::Rigidbody* body = _rigidbody.get();
    if (!control || !body) return;
    const engine::Vector3 widget = control->UIJoystickDirection();
    if (control->HasMoved()) Turn(*body, widget.x);
    Drive(*body, widget.y);
}

void ThirdPersonMovement::Turn(engine::Rigidbody& body, float dx) {
    const float k = _speedFactor.Evaluate(std::abs(dx));
    const Quaternion rotation = transform().rotation();
    const Quaternion goal = rotation * math::Euler(0, math::Sign(dx) * k * _maxRotateAngle, 0);
    // Stays between 0 and 1 for any positive speed and step; with 35 and 0.02 s it is 1 - e^-0.7,
    // about 0.5.
    const float share = 1 - std::exp(-_rotationSpeed * engine::Time::fixedDeltaTime());
    const Quaternion r = math::Slerp(rotation, goal, share);
    // The angle comes out without a sign, so the side of the turn is put back from dx below. A
    // goal 5 degrees away and a share of 0.5 give 2.5.
    const float degrees = AngleDegrees(QuaternionUtil::ShortestRotation(r, rotation));
    body.SetAngularVelocity(engine::Vector3(0, 1, 0) * (degrees * math::Sign(dx)));
}

void ThirdPersonMovement::Drive(engine::Rigidbody& body, float dy) {
    // The curve is read at |dy| and the sign put back after: a pull of -0.5, where the curve gives
    // 0.5, with _speed 2 makes a = -1, which is backwards.
    const float a = math::Sign(dy) * _speedFactor.Evaluate(std::abs(dy)) * _speed;
    BodyMover::SetHorizontalVelocity(body, transform().rotation() * engine::Vector3(0, 0, 1) * a);
}

}  // namespace kit
