#pragma once
// The provisional level catalogue: six level templates, each with the two grids, the
// starting home and the scripted opponent of its level. Entry i is level index i; past the
// end the game draws from entries 2 to 5.
#include <vector>

#include "content/board/BoardTemplates.h"
#include "engine/core/Scene.h"

namespace content {

// Registers the level templates in `scene`, in catalogue order.
std::vector<const engine::Template*> RegisterLevelCatalogue(engine::Scene& scene,
                                                            const BoardTemplates& board);

}  // namespace content
