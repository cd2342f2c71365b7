#pragma once
// The race progress group on a HUD canvas: one row per racer, the player's first, each a
// LevelProgressController bar with its colour changer (fill, position knob, name badge) and
// its place marker (a gold "1" for the leader, a grey dot otherwise). The group's object holds
// the colour changer, the first-place handler and the bots' setter.
#include <span>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

class LevelProgressController;
class ProgressGroupFirstPlaceHandler;

namespace content {

struct RaceGroupRefs {
    engine::SceneObject* group = nullptr;
    ProgressGroupFirstPlaceHandler* firstPlace = nullptr;
    std::vector<LevelProgressController*> bars;  // racer order, the player's first
};

// One row per colour, `rowGap` canvas units apart from the top of the group's box; the badges
// read `names` (as many as colours). Build inside a scene build: the group collects its bars
// when it wakes.
RaceGroupRefs BuildRaceProgressGroup(engine::SceneObject& parent, engine::Vector2 position,
                                     std::span<const engine::Color> colors,
                                     std::span<const std::string> names, float rowGap = 110);

}  // namespace content
