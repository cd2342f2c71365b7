#pragma once
// The shared random source. Seeded runs replay bit for bit: the generator is mt19937 and the
// mapping to ranges is our own, so the sequence does not depend on the standard library.
#include <cstdint>

#include "engine/math/Types.h"

namespace engine {

class Random {
  public:
    static void InitState(uint32_t seed);
    // Uniform in [min, maxExclusive); min itself when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    static float value();  // 0..1 inclusive
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static uint32_t NextBits();
};

}  // namespace engine
