/*
 * Rounds numbers to three decimals and packs vectors and Euler angles into JSON arrays, each
 * component passing through Rounded.
 */
#include "content/gallery/DumpValues.h"

#include <cmath>

#include "engine/math/Math.h"

namespace content::gallery {

double Rounded(double value) {
    const double r = std::round(value * 1000.0) / 1000.0;
    // -0.0004 rounds to -0.0, which equals 0.
    return r == 0 ? 0.0 : r;  // no "-0"
}

nlohmann::json ToJson(engine::Vector2 v) {
    return {Rounded(v.x), Rounded(v.y)};
}

nlohmann::json ToJson(engine::Vector3 v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

nlohmann::json EulerJson(engine::Quaternion q) {
    return ToJson(engine::math::EulerAngles(q));
}

}  // namespace content::gallery
