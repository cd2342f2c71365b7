/*
 * Lets the stick's events switch the physics steps on and off; each step then reads the stick's
 * current state to turn the object and set its body's velocity. The positions sent with tap and
 * release are ignored.
 */
#include "kit/input/JoystickMovement.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "kit/input/BodyMover.h"

namespace kit {

namespace math = engine::math;

namespace {
constexpr float kTurnShare = 0.2f;  // of the remaining turn, per physics step
}

void JoystickMovement::Awake() {
    // The handlers below are joined although the component is now off, since OnTap is what turns
    // it on again.
    SetEnabled(false);  // steps only from tap to release
    if (JoystickControl* stick = _joystickControl.get()) {
        stick->MouseTapEvent.Add(this, &JoystickMovement::OnTap);
        stick->MouseReleaseEvent.Add(this, &JoystickMovement::OnRelease);
    }
}

bool JoystickMovement::IsGrounded() const {
    return BodyMover::IsGrounded(transform().position(), _groundedLength, _groundedLayer);
}

void JoystickMovement::OnTap(engine::Vector3) {
    SetEnabled(true);
}

void JoystickMovement::OnRelease(engine::Vector3) {
    SetEnabled(false);
    if (engine::Rigidbody* body = _rigidbody.get()) BodyMover::Stop(*body, IsGrounded());
}

void JoystickMovement::FixedUpdate() {
    const JoystickControl* stick = _joystickControl.get();
    engine::Rigidbody* body = _rigidbody.get();
    if (!stick || !body) return;
    const engine::Vector3 direction = stick->Direction();
    if (stick->HasMoved()) {
        engine::Transform& t = transform();
        // With 90 degrees left the first step turns 18, the next 14.4 of the remaining 72, so the
        // turn slows as it nears the stick's direction.
        t.SetRotation(
            math::Slerp(t.rotation(), math::LookRotation(direction, {0, 1, 0}), kTurnShare));
    }
    // The floor at 0 keeps a negative curve value from running the body against the stick.
    const float speed = std::max(0.0f, _speedFactor.Evaluate(stick->DistanceFactor()) * _speed);
    BodyMover::SetHorizontalVelocity(*body, direction * speed);
}

}  // namespace kit
