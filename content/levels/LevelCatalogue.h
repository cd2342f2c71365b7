#pragma once
// The level catalogue: entry 0 the first tutorial (repair, bomb, shot), entry 1 the second
// (buy, merge, dodge, attack), entries 2 to 11 the authored levels with the scripted opponents
// Level0AI ... Level9AI in order. Entry i is level index i; past the end the game draws from
// entries 2 to 11, never the same one twice in a row.
//
// Every level has the same two grids of six cells and a ViewManager that paints the ground in
// one of `look.colors` while the level is on the board.
#include <vector>

#include "content/board/BoardTemplates.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "flow/ViewManager.h"

namespace content {

inline constexpr int kCatalogueSize = 12;
inline constexpr int kFirstAuthoredEntry = 2;  // the entry of Level0AI

struct LevelLook {
    engine::MaterialPtr ground;       // shared by every renderer of the ground
    std::vector<LevelColors> colors;  // at least one
};

// Registers the level templates in `scene`, in catalogue order.
std::vector<const engine::Template*> RegisterLevelCatalogue(engine::Scene& scene,
                                                            const BoardTemplates& board,
                                                            const LevelLook& look);

}  // namespace content
