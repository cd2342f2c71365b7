#pragma once
// Rotation maths beyond the engine's: the time derivative of a rotation and back, integration of
// an angular velocity, critically damped smoothing of rotations, and the shortest rotation
// between two orientations.
//
// Quaternions compose left to right as the engine's do (a * b applies b first). A derivative is
// kept as a quaternion; SmoothDamp keeps its velocity in a 4-vector whose x, y, z, w are the
// quaternion's. Angular velocities are radians per second about the world axes. The smoothing
// functions read the frame time (Time::deltaTime).
#include "engine/math/Types.h"

namespace kit {

class QuaternionUtil {
  public:
    using Quaternion = engine::Quaternion;
    using Vector3 = engine::Vector3;
    using Vector4 = engine::Vector4;

    // dq/dt = 0.5 * (0, w) * q
    static Quaternion AngVelToDeriv(Quaternion Current, Vector3 AngVel);
    // The vector part of 2 * dq * inverse(q).
    static Vector3 DerivToAngVel(Quaternion Current, Quaternion Deriv);
    // One explicit Euler step, q + dq * dt on the four components, normalised again.
    static Quaternion IntegrateRotation(Quaternion Rotation, Vector3 AngularVelocity,
                                        float DeltaTime);

    // Smooths the four components of `rot` towards `target` (or -target, whichever lies on the
    // same side) over `time` seconds. `deriv` carries the smoothing velocity between calls and
    // leaves as the result's derivative. A frame of no time (a paused game) returns `rot` and
    // keeps `deriv`, where the derivative would otherwise be 0 / 0.
    static Quaternion SmoothDamp(Quaternion rot, Quaternion target, Vector4& deriv, float time);
    // Smooths each Euler angle (degrees) along the shorter way round; `currentVelocity` is kept
    // between calls in degrees per second.
    static Vector3 SmoothDampEuler(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                   float smoothTime);
    // SmoothDampEuler on the two rotations' Euler angles (read back in 0..360).
    static Quaternion SmoothDampQuaternion(Quaternion current, Quaternion target,
                                           Vector3& currentVelocity, float smoothTime);

    // The rotation that turns `from` into `to` the short way: to * inverse(from), with `from`
    // negated first when the two lie on opposite sides (its w is then never negative).
    static Quaternion ShortestRotation(Quaternion to, Quaternion from);
    // Each component times `scalar`; not a rotation by itself.
    static Quaternion Multiply(Quaternion input, float scalar);

    QuaternionUtil() = delete;
};

}  // namespace kit
