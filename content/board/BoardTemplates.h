#pragma once
// The board's templates: the three items, the two cells and a test level with a player grid and
// an opponent grid. Registered once per scene; the level template instantiates the cell
// templates, which carry the item templates.
#include <array>

#include "board/ConsumableType.h"
#include "engine/core/Scene.h"

namespace content {

// Names of the registered templates.
inline constexpr const char* kHomeTemplate = "Home";
inline constexpr const char* kBombTemplate = "Bomb";
inline constexpr const char* kToolsTemplate = "Tools";
inline constexpr const char* kPlayerCellTemplate = "PlayerCell";
inline constexpr const char* kOpponentCellTemplate = "OpponentCell";
inline constexpr const char* kTestLevelTemplate = "TestLevel";

// Economy of the Home template. One second between payouts at 14 coins (25 and 45 after
// merges); the first payout of 50 brings the start balance of 130 to 180, the price of the
// first bomb, so a level opens on the choice between striking at once and building up.
inline constexpr float kHomeGeneratingTime = 1.0f;
inline constexpr int kHomeFirstPayout = 50;

// The cells' scale before their pop-in to 1.
inline constexpr float kCellStartScale = 0.6f;

struct BoardTemplates {
    std::array<const engine::Template*, kItemTypeCount> items;  // in the item table's order
    const engine::Template* Of(ConsumableType type) const;      // none for Null
    const engine::Template* playerCell;
    const engine::Template* opponentCell;
    const engine::Template* testLevel;
};

// Registers the templates in `scene` (again for each new scene; templates belong to a scene).
BoardTemplates RegisterBoardTemplates(engine::Scene& scene);

// The item templates' builders (content/board/ItemContent.h lists them by type).
void BuildHome(engine::SceneObject& root);
void BuildBomb(engine::SceneObject& root);
void BuildTools(engine::SceneObject& root);

}  // namespace content
