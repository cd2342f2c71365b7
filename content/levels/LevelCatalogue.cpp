#include "content/levels/LevelCatalogue.h"

#include <string>

#include "board/Grid.h"
#include "board/LevelGrids.h"
#include "content/board/BoardModels.h"
#include "economy/HomeAtStart.h"
#include "opponent/Level0AI.h"
#include "opponent/Level1AI.h"
#include "opponent/Level2AI.h"
#include "opponent/Level3AI.h"
#include "opponent/Level4AI.h"
#include "opponent/Level5AI.h"
#include "opponent/OpponentAI.h"

namespace content {
namespace {

using engine::SceneObject;

// Both grids are three columns by two rows; grid order runs row by row from the left, the
// row nearer the camera first. The player's grid lies nearer the camera (lower z).
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr float kSpacing = kCellSize + 0.2f;
constexpr float kPlayerGridZ = -2.2f;
constexpr float kOpponentGridZ = 2.6f;

SceneObject& BuildGrid(SceneObject& level, const char* name, float centreZ,
                       const engine::Template& cell) {
    SceneObject& grid = level.scene().CreateObject(name, &level.transform());
    grid.transform().SetLocalPosition({0, 0, centreZ});
    grid.AddComponent<Grid>();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& c = level.scene().Instantiate(cell, &grid.transform());
            c.SetName(std::string(name) + ".Cell" + std::to_string(row * kColumns + column));
            c.transform().SetLocalPosition({(static_cast<float>(column) - 1.0f) * kSpacing, 0,
                                            (static_cast<float>(row) - 0.5f) * kSpacing});
        }
    return grid;
}

// A level: the grids, the starting home on the player's cell `startCell`, and the script.
template <class Script>
void BuildLevel(SceneObject& root, const BoardTemplates& board, int startCell) {
    LevelGrids& grids = root.AddComponent<LevelGrids>();
    SceneObject& player = BuildGrid(root, "PlayerGrid", kPlayerGridZ, *board.playerCell);
    SceneObject& opponent = BuildGrid(root, "OpponentGrid", kOpponentGridZ, *board.opponentCell);
    player.transform().GetChild(startCell).gameObject().AddComponent<HomeAtStart>();
    opponent.AddComponent<OpponentAI>();
    opponent.AddComponent<Script>();
    grids._playerGridTransform = &player;
    grids._opponentGridTransform = &opponent;
}

template <class Script>
const engine::Template* Register(engine::Scene& scene, const char* name,
                                 const BoardTemplates& board, int startCell) {
    return &scene.RegisterTemplate(name, [board, startCell](SceneObject& root) {
        BuildLevel<Script>(root, board, startCell);
    });
}

}  // namespace

std::vector<const engine::Template*> RegisterLevelCatalogue(engine::Scene& scene,
                                                            const BoardTemplates& board) {
    // The starting home sits in the front row's middle, where the opponent's shots look first.
    return {
        Register<Level0AI>(scene, "Level_0", board, 1),
        Register<Level1AI>(scene, "Level_1", board, 1),
        Register<Level2AI>(scene, "Level_2", board, 4),
        Register<Level3AI>(scene, "Level_3", board, 1),
        Register<Level4AI>(scene, "Level_4", board, 4),
        Register<Level5AI>(scene, "Level_5", board, 1),
    };
}

}  // namespace content
