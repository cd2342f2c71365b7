/*
 * Turns progress into an offset by finding the segment it falls in and blending the points at its
 * two ends. Along does this for both curves and gets the points from a callback, recomputing them
 * on each call, so ShakePoint and PunchPoint must stay pure functions of their arguments or the
 * path would jump.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {
float Hash01(uint32_t seed, uint32_t i, uint32_t axis) {  // lowbias32 finaliser
    uint32_t x = seed ^ (i * 0x9E3779B1u) ^ (axis * 0x85EBCA77u);
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

Vector3 ShakePoint(int i, int segments, Vector3 strength, float randomness, bool fadeOut,
                   uint32_t seed) {
    if (i <= 0 || i >= segments) return Vector3(0);
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
    const float side = (i % 2 == 1) ? 1.0f : -1.0f;
    Vector3 p;
    for (int k = 0; k < 3; ++k) {
        const float degrees =
            (Hash01(seed, static_cast<uint32_t>(i), static_cast<uint32_t>(k)) * 2 - 1) * randomness;
        p[k] = side * strength[k] * fade * std::cos(degrees * std::numbers::pi_v<float> / 180);
    }
    return p;
}

Vector3 PunchPoint(int i, int segments, Vector3 punch, float elasticity) {
    if (i <= 0 || i >= segments) return Vector3(0);
    // With 5 segments and elasticity 1, points 1 to 4 lie at 1, -0.75, 0.5 and -0.25 times the
    // punch. One segment returns above, so the divisor is not 0.
    const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(segments - 1);
    return punch * fade * ((i % 2 == 1) ? 1.0f : -elasticity);
}

template <class PointFn>
Vector3 Along(float progress, int segments, PointFn point) {
    const float p = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // At progress 1, p equals segments; the cap keeps s on the last segment with u = 1, which
    // lands on the zero end point.
    const int s = std::min(static_cast<int>(p), segments - 1);
    const float u = p - static_cast<float>(s);
    return point(s) + (point(s + 1) - point(s)) * u;
}
}  // namespace

int ShakeCurve::Segments(float duration, float vibrato) {
    // A single segment would join two zero points and never move.
    return std::max(2, static_cast<int>(vibrato * duration));
}

Vector3 ShakeCurve::Shake(float progress, int segments, Vector3 strength, float randomness,
                          bool fadeOut, uint32_t seed) {
    return Along(progress, segments, [&](int i) {
        return ShakePoint(i, segments, strength, randomness, fadeOut, seed);
    });
}

Vector3 ShakeCurve::Punch(float progress, int segments, Vector3 punch, float elasticity) {
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    return Along(progress, segments, [&](int i) { return PunchPoint(i, segments, punch, e); });
}

}  // namespace engine::tween
