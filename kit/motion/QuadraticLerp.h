#pragma once
// Bilinear interpolation over a quad given by its corners a, b, c, d in order round the edge:
// u runs along the edges a-b and d-c, v across from the first edge to the second, each clamped
// to 0..1. The corners need not be coplanar.
#include "engine/math/Types.h"

namespace kit {

class QuadraticLerp {
  public:
    using Vector3 = engine::Vector3;

    // a at (0, 0), b at (1, 0), c at (1, 1), d at (0, 1).
    static Vector3 Lerp(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u, float v);

    QuadraticLerp() = delete;
};

}  // namespace kit
