#pragma once
// Values as the gallery's dump writes them: numbers to the thousandth (as the dump's "time"),
// so that a script's expect can name them; vectors as [x, y, z], rotations as Euler angles.
#include <nlohmann/json.hpp>

#include "engine/math/Types.h"

namespace content::gallery {

double Rounded(double value);
nlohmann::json ToJson(engine::Vector2 v);
nlohmann::json ToJson(engine::Vector3 v);
// A rotation's Euler angles in degrees, read back in 0..360.
nlohmann::json EulerJson(engine::Quaternion q);

}  // namespace content::gallery
