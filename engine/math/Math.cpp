/*
 * Implements plane and box queries, scalar and angle arithmetic, rotations, damping and noise on
 * top of glm, with degrees at the interface and radians inside. The pieces build on each other:
 * angle helpers reduce to Repeat through DeltaAngle, and the rotation builders rely on Normalized
 * returning an exact zero vector for input too short to have a direction. Nothing is remembered
 * between calls; the damping functions keep their state in the caller's `velocity`, which must be
 * passed back unchanged on the next step.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
// glm's quaternion extras are "experimental" (no stability promise); only the two files that
// use them ask for them.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace engine {

// Points p on the plane satisfy dot(normal, p) + distance = 0, so an up-facing plane through (0,
// 3, 0) has distance -3. `distance` reads the normalised member, so `normal` must stay declared
// before it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(math::Normalized(inNormal)), distance(-glm::dot(normal, inPoint)) {}

// `enter` is in multiples of the direction's length. From (0, 5, 0) along (0, -1, 0) to the plane
// y = 3, denom is -1, num is -2 and enter is 2. A plane behind the origin returns false but still
// leaves its negative value in `enter`; a parallel ray leaves 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float denom = glm::dot(ray.direction, normal);
    const float num = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(denom) < std::numeric_limits<float>::epsilon()) {
        enter = 0;
        return false;
    }
    enter = num / denom;
    return enter > 0;
}

bool Bounds::Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// Works on the corners, then rebuilds centre and half sizes: on one axis, 0..2 grown to hold 5
// becomes centre 2.5, extent 2.5.
void Bounds::Encapsulate(Vector3 p) {
    const Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// Intersects the ray's parameter intervals for the three pairs of faces; an empty overlap, or one
// wholly behind the origin, is a miss and leaves `distance` untouched. From inside the box,
// `distance` is negative, as the entry lies behind the origin.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min(), hi = max();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], r = ray.direction[axis];
        // Parallel to this pair of faces: dividing could give 0/0 for an origin on a face, so only
        // the origin's position decides.
        if (r == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        const float a = (lo[axis] - o) / r, b = (hi[axis] - o) / r;
        enter = std::max(enter, std::min(a, b));
        exit = std::min(exit, std::max(a, b));
        if (enter > exit || exit < 0.0f) return false;
    }
    distance = enter;
    return true;
}

namespace math {

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works for a descending range: a = 10, b = 0, v = 7.5 gives -2.5 / -10 = 0.25.
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor rounds towards minus infinity, so negative input wraps upwards: Repeat(-30, 360) is -30 +
// 360 = 330. The clamp catches rounding just outside the range.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a sawtooth of twice the length into a triangle: with length 3, t = 4 gives 3 - |4 - 3| =
// 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
// Exactly half a turn stays +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Out of reach, it steps towards an equivalent target near `current`: 350 towards 10 by at most 5
// aims at 370 and gives 355.
float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}
// The tolerance grows with the larger magnitude (about 0.001 at 1000), with a fixed floor near
// zero, where a relative one would vanish.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      std::numeric_limits<float>::epsilon() * 8);
}
float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Normalized(Vector3 v) {
    const float len = glm::length(v);
    return len > kNormalizeEpsilon ? v / len : Vector3(0);
}
Vector2 Normalized(Vector2 v) {
    const float len = glm::length(v);
    return len > kNormalizeEpsilon ? v / len : Vector2(0);
}
float Magnitude(Vector3 v) {
    return glm::length(v);
}
float Distance(Vector3 a, Vector3 b) {
    return glm::length(a - b);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    // The explicit zero test matters when `maxDistance` is negative: the first comparison then
    // lets a zero length through to the division.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength ? v / len * maxLength : v;
}

// Direction and length are interpolated apart: halfway from (1, 0, 0) to (0, 3, 0) is a turn of 45
// degrees at length 2, about (1.41, 1.41, 0).
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a), lengthB = glm::length(b);
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return Lerp(a, b, t);
    const Vector3 from = a / lengthA, to = b / lengthB;
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float cosine = Clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) <= kNormalizeEpsilon) {
        if (cosine > 0) return Lerp(a, b, t);  // same direction: only the length changes
        // Opposite: any axis at right angles will do; take one away from `from`.
        axis = glm::cross(from, std::abs(from.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0));
    }
    const Vector3 direction = glm::angleAxis(angle * t, glm::normalize(axis)) * from;
    return direction * (lengthA + (lengthB - lengthA) * t);
}

// Dividing by the squared length lets `n` have any length: (1, 2, 0) against (0, 2, 0) gives (1,
// 0, 0). A normal too short to define a plane leaves `v` as it is.
Vector3 ProjectOnPlane(Vector3 v, Vector3 n) {
    const float sq = glm::dot(n, n);
    if (sq < std::numeric_limits<float>::epsilon()) return v;
    return v - n * glm::dot(v, n) / sq;
}

float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

// The sign tells whether the turn's own axis points along `axis`: from X to Y is +90 about Z and
// -90 about -Z. A cross product of zero or at right angles to `axis` counts as positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float unsigned_ = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -unsigned_ : unsigned_;
}

Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = Normalized(axis);
    if (n == Vector3(0)) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

// A quaternion product applies its right-hand factor first. EulerAngles undoes exactly this order,
// so the two must change together.
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}
Quaternion Euler(Vector3 d) {
    return Euler(d.x, d.y, d.z);
}

static float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to 360 itself, which has to read as 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vector3 EulerAngles(Quaternion q) {
    // The rotation is R = Ry * Rx * Rz; read its angles back from the matrix (glm is
    // [column][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Named by row, then column. m12 is -sin x; the other four are the sines and cosines of y and
    // z, each times cos x, which cancels inside atan2.
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    const float sx = Clamp(-m12, -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {  // gimbal lock: fold z into y
        // With cos x near zero those four entries vanish, so the first column is used. At x = 90
        // only y - z can be recovered: (90, 50, 20) reads back as (90, 30, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Normalized(forward);
    if (f == Vector3(0)) return Identity();
    Vector3 r = glm::cross(up, f);
    // Also taken when `up` itself is zero. The replacement axis is kept well away from `f`, so the
    // new cross product cannot vanish.
    if (glm::length(r) < kNormalizeEpsilon) {
        // up parallel to forward: any perpendicular right axis will do
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the rotated X, Y and Z axes
    return glm::normalize(glm::quat_cast(m));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way. The
    // straight mix falls short of unit length, hence the normalising.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                     a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

// The dot product is the cosine of half the angle, hence the doubling, and its absolute value
// treats q and -q as equal. Differences below roughly 0.16 degrees read as 0, where acos is mostly
// rounding noise.
float Angle(Quaternion a, Quaternion b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Keeps the division below away from zero and lands exactly on `to`. Otherwise the step is a
    // fraction of the arc: 30 of 90 degrees gives t = 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 f = Normalized(from), t = Normalized(to);
    if (f == Vector3(0) || t == Vector3(0)) return Identity();
    return glm::normalize(glm::rotation(f, t));
}

Quaternion Inverse(Quaternion q) {
    return glm::inverse(q);
}

// Steps the spring with a rational approximation of e^-x. From 0 to 10 at rest, with smoothTime 1,
// deltaTime 0.5 and no effective speed limit: x = 1, exp is about 0.368, temp is -10, and the
// result is about 2.63 with velocity about 7.37.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The speed limit works by pulling the target closer; `originalTo` keeps the real one for the
    // overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((originalTo - current > 0.0f) == (output > originalTo)) {  // no overshoot
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

// Limits the length of the offset rather than each component, so the speed cap does not bend the
// path. Overshoot means the result lies beyond the target as seen from `current`; it then snaps
// there and the velocity becomes zero.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTo = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    if (glm::dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vector3(0);
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    // Re-expresses the target within half a turn of `current`, so 350 to 10 is damped towards 370;
    // the result may therefore leave 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

namespace {
// Ken Perlin's reference permutation, repeated so that lookups never wrap.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index into the table; PerlinNoise passes sums of up to 255 + 255 + 1 = 511.
int Perm(int i) {
    return kPerm[i & 255];
}
// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join without visible
// creases; Fade(0.5) is 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
// The low three hash bits choose one of eight gradients, four diagonal and four along the axes;
// the result is its dot product with the offset (x, y).
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}
}  // namespace

float PerlinNoise(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Masking also handles negatives: x = -0.25 has floor -1, cell 255 and offset 0.75. The
    // pattern repeats every 256 units on each axis.
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    x -= fx;
    y -= fy;
    const float u = Fade(x), v = Fade(y);
    // Hashes x first, then adds y, so a + 1 and b + 1 below are the corners one row up.
    const int a = Perm(xi) + yi, b = Perm(xi + 1) + yi;
    const float n = LerpUnclamped(
        LerpUnclamped(Grad(Perm(a), x, y), Grad(Perm(b), x - 1, y), u),
        LerpUnclamped(Grad(Perm(a + 1), x, y - 1), Grad(Perm(b + 1), x - 1, y - 1), u), v);
    // The 2-D gradient set above spans roughly -1..1.
    return Clamp01(n * 0.5f + 0.5f);
}

}  // namespace math
}  // namespace engine
