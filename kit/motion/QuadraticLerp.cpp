/*
 * Makes three linear blends: two along opposite edges by u, one between them by v.
 */
#include "kit/motion/QuadraticLerp.h"

#include "engine/math/Math.h"

namespace kit {

engine::Vector3 QuadraticLerp::Lerp(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u, float v) {
    using engine::math::Lerp;  // clamps its parameter
    return Lerp(Lerp(a, b, u), Lerp(d, c, u), v);
}

}  // namespace kit
