#include "kit/motion/RigidbodyRotationStabilizer.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "kit/motion/QuaternionUtil.h"

namespace kit {

namespace {

using engine::Vector3;

// `v` projected onto `onto`; zero for an axis of (next to) no length.
Vector3 Project(Vector3 v, Vector3 onto) {
    const float lengthSquared = glm::dot(onto, onto);
    // In effect only a squared length of zero is this small, and it would divide by zero below.
    if (lengthSquared < std::numeric_limits<float>::denorm_min()) return Vector3(0);
    return onto * (glm::dot(v, onto) / lengthSquared);
}

}  // namespace

void RigidbodyRotationStabilizer::Awake() {
    _rigidBody = GetComponent<engine::Rigidbody>();
}

engine::Vector3 RigidbodyRotationStabilizer::StabilizingTorque() const {
    const engine::Rigidbody* body = _rigidBody.get();
    if (!body) return Vector3(0);
    const engine::Quaternion rotation = transform().rotation();
    const Vector3 forward = transform().forward();
    // With up as the free axis, a forward of (0, 0.6, 0.8) flattens to (0, 0, 0.8): the heading
    // stays and the tilt goes.
    const engine::Quaternion goal =
        engine::math::LookRotation(forward - Project(forward, _freeAxes), _freeAxes);
    const engine::Quaternion toGoal = QuaternionUtil::ShortestRotation(goal, rotation);
    // Its w is never negative, so the angle is at most half a turn.
    const float radians = 2 * std::acos(engine::math::Clamp(toGoal.w, -1.0f, 1.0f));
    // At the goal the vector part is zero and so is the axis, which leaves the damper acting
    // alone.
    const Vector3 axis = engine::math::Normalized(Vector3(toGoal.x, toGoal.y, toGoal.z));
    return axis * (radians * _springStrength) - body->angularVelocity() * _springDamper;
}

void RigidbodyRotationStabilizer::FixedUpdate() {
    if (engine::Rigidbody* body = _rigidBody.get())
        body->AddTorque(StabilizingTorque(), engine::ForceMode::Acceleration);
}

}  // namespace kit
