#pragma once
// The procedural models of the board. Every item level differs from the one below it in three
// ways at once, so that it reads on a phone-sized screen: it is bigger (footprint about 0.6,
// 0.85 and 1.1 of a 1.4-unit cell), its outline changes (hut, house with chimney, castle with
// towers; small bomb, finned bomb, spiked bomb; hammer, toolbox, golden hammer and gear), and
// its main colour changes (warm tan, blue, gold; black, red, purple; green, teal, gold). Homes
// fly a banner in their side's colour (parts named "Banner", see SideAccent).
#include "engine/core/SceneObject.h"

namespace content {

constexpr float kCellSize = 1.4f;  // the tile's side in world units

engine::SceneObject& AddHomeModel(engine::SceneObject& parent, int level, bool shown);
engine::SceneObject& AddBombModel(engine::SceneObject& parent, int level, bool shown,
                                  const char* name = nullptr);
engine::SceneObject& AddToolsModel(engine::SceneObject& parent, int level, bool shown);
engine::SceneObject& AddRuinModel(engine::SceneObject& parent);         // rubble
engine::SceneObject& AddRuinedHouseModel(engine::SceneObject& parent);  // a home's ruin
engine::SceneObject& AddShieldModel(engine::SceneObject& parent);

// The cell's parts.
engine::SceneObject& AddTileModel(engine::SceneObject& parent, bool player);
engine::SceneObject& AddWarningModel(engine::SceneObject& parent);
engine::SceneObject& AddFireModel(engine::SceneObject& parent);
engine::SceneObject& AddPlaceHighlighterModel(engine::SceneObject& parent);
engine::SceneObject& AddEmptyHighlighterModel(engine::SceneObject& parent);

}  // namespace content
