/*
 * Turns the output of one shared generator into integers, floats, points and rotations. Each draw
 * goes through NextBits, so an extra call anywhere shifts the results that follow it. InitState
 * restarts the sequence.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/math/Math.h"

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(5489u);
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}
uint32_t Random::NextBits() {
    return static_cast<uint32_t>(Generator()());
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Worked in 64 bits, since INT_MAX - INT_MIN overflows an int. For a span of 3 the limit is
    // 4294967295, so one value is redrawn.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextBits();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
    return static_cast<float>(NextBits() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * 2.0f * math::kPi;
    // The square root evens out the area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * math::kPi;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() {
    return math::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
