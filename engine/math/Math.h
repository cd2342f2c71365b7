#pragma once
// Scalar, vector and rotation helpers with the conventions of the world: degrees, left-handed,
// euler(x, y, z) applies z first, then x, then y; euler angles read back in 0..360.
#include "engine/math/Types.h"

namespace engine::math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Vectors this short normalise to zero instead of blowing up.
inline constexpr float kNormalizeEpsilon = 1e-5f;

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int Clamp(int v, int lo, int hi);
float Lerp(float a, float b, float t);  // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);  // 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);  // 0 <= result < length
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference, -180..180
float LerpAngle(float a, float b, float t);
// Turns `current` towards `target` the shorter way round by at most `maxDelta` degrees; within
// reach the result is `target` itself (as given, not re-wrapped to near `current`).
float MoveTowardsAngle(float current, float target, float maxDelta);
bool Approximately(float a, float b);
float Sign(float v);  // 1 for zero, as the engine's tradition has it

Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
float Magnitude(Vector3 v);
float Distance(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
// Spherical interpolation of two vectors as directions with lengths: the direction turns from
// a's towards b's at a steady angular rate and the length goes linearly; t clamped. Opposite
// directions turn about an axis at right angles to them; a zero vector gives a straight lerp.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
float Angle(Vector3 from, Vector3 to);  // unsigned degrees
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Quaternion Identity();
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
Vector3 EulerAngles(Quaternion q);  // each component in 0..360
Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotation whose +Z points along `forward` and +Y as close to `up` as possible;
// identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});
Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
Quaternion FromToRotation(Vector3 from, Vector3 to);
float Angle(Quaternion a, Quaternion b);
Quaternion Inverse(Quaternion q);

// Critically damped spring towards `target`; `velocity` is read and updated, speed is limited
// to `maxSpeed` and the result never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// Classic 2-D gradient noise mapped to 0..1 (0.5 on integer lattice points).
float PerlinNoise(float x, float y);

}  // namespace engine::math
