#pragma once
// Offsets of shakes and punches as a function of progress. Both are a chain of points
// joined by straight segments of equal time, starting and ending at offset 0, with
// N = max(2, vibrato x duration) segments (vibrato: oscillations per second).
// - Shake: the points alternate sides; on each axis point i lies at strength x fade(i) x
//   cos(a), with a drawn from -randomness..randomness degrees (0: always the full
//   strength, 90: anywhere between 0 and the full strength, 180: either side). fade(i) is
//   1 - i / N when fading out, otherwise 1. The points are a pure function of the seed, so
//   nothing is stored and a yoyo replays the same path.
// - Punch: out to the punch vector, then back past the start by `elasticity` of it (0..1),
//   shrinking linearly to 0 at the end.
#include <cstdint>

#include "engine/math/Types.h"

namespace engine::tween {

class ShakeCurve {
  public:
    static int Segments(float duration, float vibrato);
    static Vector3 Shake(float progress, int segments, Vector3 strength, float randomness,
                         bool fadeOut, uint32_t seed);
    static Vector3 Punch(float progress, int segments, Vector3 punch, float elasticity);
};

}  // namespace engine::tween
