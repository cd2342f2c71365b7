#pragma once
// A headless level for the opponent's tests: the persistent hub and accounts, item templates
// without visuals, and a level with a player grid and an opponent grid (OpponentAI on its root,
// optionally a level script beside it). Records the hub's events with their game times.
#include <functional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Controller.h"
#include "board/EventManager.h"
#include "board/LevelGrids.h"
#include "opponent/OpponentAI.h"
#include "tests/support/Harness.h"

namespace opponent_testing {

struct WorldOptions {
    int playerCells = 6;
    int opponentCells = 6;
    // Without an opponent account the loss check never ends the opponent.
    bool opponentAccount = true;
    // Adds components to the opponent grid's root while the level is built (a level script).
    std::function<void(engine::SceneObject&)> opponentRoot;
};

class OpponentWorld {
  public:
    explicit OpponentWorld(WorldOptions options = {});

    engine::testing::Harness h;
    EventManager* hub = nullptr;
    Controller* opponentAccount = nullptr;
    LevelGrids* grids = nullptr;
    OpponentAI* ai = nullptr;
    std::vector<Cell*> playerCells;
    std::vector<Cell*> opponentCells;

    // Game times of the hub's events since the level's first frame.
    std::vector<float> shotTimes;
    int merges = 0, fixes = 0, buys = 0, fights = 0, losses = 0;

    // An item made by the cell itself (as the player's shop would, without paying); none
    // when the cell refuses.
    Consumable* Place(Cell* cell, ConsumableType type, bool destroyed = false);

    // The cells' contents in grid order, e.g. "H1 . T0 B0": type letter and level, "x" after
    // a ruin, "." for an empty cell.
    static std::string Describe(const std::vector<Cell*>& cells);
    std::string Opponent() const { return Describe(opponentCells); }
    std::string Player() const { return Describe(playerCells); }
};

}  // namespace opponent_testing
