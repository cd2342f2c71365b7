#pragma once
// The rays the player's drags cast from the main camera through a screen point (pixels, origin
// bottom-left): onto the ground plane, where a dragged model is shown, and into the physics
// world, where a cell is found by its collider and its side by its tag.
#include <optional>
#include <string_view>

#include "engine/math/Types.h"

class Cell;

namespace drag_rays {

inline constexpr std::string_view kPlayerCell = "PlayerCell";
inline constexpr std::string_view kOpponentCell = "OpponentCell";
// Cell rays look this far, in world units.
inline constexpr float kCellRayDistance = 100;

// Where the ray meets the ground plane (through the world origin, normal up); none when it
// runs parallel to the plane or meets it behind the camera, or without a main camera.
std::optional<engine::Vector3> GroundPoint(engine::Vector2 screen);
// The Cell of the first collider hit within kCellRayDistance, when that object carries `tag`
// and a Cell; none otherwise (a miss, another object in front, the other side's cell).
Cell* FindCell(engine::Vector2 screen, std::string_view tag);
// The screen point of `offset` added to `pointer` (the offset's z is unused), lifted by
// `lift` pixels upwards.
inline engine::Vector2 Aim(engine::Vector2 pointer, engine::Vector3 offset, float lift = 0) {
    return {pointer.x + offset.x, pointer.y + offset.y + lift};
}

}  // namespace drag_rays
