/*
 * Treats quaternions as plain four-component vectors where they must be added or scaled, and
 * converts back at the end. AngVelToDeriv and DerivToAngVel undo each other for a unit rotation,
 * and IntegrateRotation steps along the former's result. SmoothDamp works on the components, while
 * SmoothDampQuaternion goes through Euler angles and SmoothDampEuler. In each of them the caller
 * holds the velocity and must pass the same variable every frame.
 */
#include "kit/motion/QuaternionUtil.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace kit {

namespace {

using engine::Quaternion;
using engine::Vector4;

Vector4 Components(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// The quaternion constructor takes w first, while the vector holds it last.
Quaternion FromComponents(Vector4 v) {
    return {v.w, v.x, v.y, v.z};
}

// As the engine normalises vectors: a length of 1e-5 or less gives zero.
Vector4 Normalized(Vector4 v) {
    const float length = glm::length(v);
    return length > engine::math::kNormalizeEpsilon ? v / length : Vector4(0);
}

}  // namespace

Quaternion QuaternionUtil::AngVelToDeriv(Quaternion Current, Vector3 AngVel) {
    const Quaternion spin(0, AngVel.x, AngVel.y, AngVel.z);
    return Multiply(spin * Current, 0.5f);
}

engine::Vector3 QuaternionUtil::DerivToAngVel(Quaternion Current, Quaternion Deriv) {
    const Quaternion q = Deriv * engine::math::Inverse(Current);
    return Vector3(q.x, q.y, q.z) * 2.0f;
}

Quaternion QuaternionUtil::IntegrateRotation(Quaternion Rotation, Vector3 AngularVelocity,
                                             float DeltaTime) {
    const Vector4 deriv = Components(AngVelToDeriv(Rotation, AngularVelocity));
    // The derivative is at right angles to the rotation, so adding it lengthens the quaternion;
    // without normalising, the length would grow with every step.
    return FromComponents(Normalized(Components(Rotation) + deriv * DeltaTime));
}

Quaternion QuaternionUtil::SmoothDamp(Quaternion rot, Quaternion target, Vector4& deriv,
                                      float time) {
    const float dt = engine::Time::deltaTime();
    if (!(dt > 0)) return rot;
    // q and -q are the same rotation; without the flip the components would travel the long way
    // round.
    if (!(glm::dot(rot, target) > 0)) target = -target;
    const Vector4 from = Components(rot), to = Components(target);
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    Vector4 next;
    for (int k = 0; k < 4; ++k)
        next[k] = engine::math::SmoothDamp(from[k], to[k], deriv[k], time, kNoLimit, dt);
    next = Normalized(next);
    // Normalising moved the result off the damped values, so the velocity is taken again from the
    // step actually made.
    deriv = (next - from) / dt;
    return FromComponents(next);
}

engine::Vector3 QuaternionUtil::SmoothDampEuler(Vector3 current, Vector3 target,
                                                Vector3& currentVelocity, float smoothTime) {
    const float dt = engine::Time::deltaTime();
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    Vector3 result;
    for (int k = 0; k < 3; ++k) {
        // From 350 to 10 the difference is 20, so the goal is 370 and the angle rises through 360
        // instead of falling by 340.
        const float goal = current[k] + engine::math::DeltaAngle(current[k], target[k]);
        result[k] = engine::math::SmoothDamp(current[k], goal, currentVelocity[k], smoothTime,
                                             kNoLimit, dt);
    }
    return result;
}

Quaternion QuaternionUtil::SmoothDampQuaternion(Quaternion current, Quaternion target,
                                                Vector3& currentVelocity, float smoothTime) {
    const Vector3 angles =
        SmoothDampEuler(engine::math::EulerAngles(current), engine::math::EulerAngles(target),
                        currentVelocity, smoothTime);
    return engine::math::Euler(angles);
}

Quaternion QuaternionUtil::ShortestRotation(Quaternion to, Quaternion from) {
    if (glm::dot(to, from) < 0) from = -from;
    return to * engine::math::Inverse(from);
}

Quaternion QuaternionUtil::Multiply(Quaternion input, float scalar) {
    return {input.w * scalar, input.x * scalar, input.y * scalar, input.z * scalar};
}

}  // namespace kit
