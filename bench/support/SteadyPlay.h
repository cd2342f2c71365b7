#pragma once
// The premise of the game benchmarks: steady play, in which a home paid out during the frames
// measured and the opponent has built on its grid.
#include "board/Cell.h"
#include "board/LevelGrids.h"
#include "content/scene/MainScene.h"
#include "economy/PlayerController.h"

namespace bench {

inline int OpponentItems() {
    const LevelGrids* grids = LevelGrids::Instance();
    int items = 0;
    if (grids)
        for (const auto& cell : grids->opponentGrid) items += cell && cell->GetConsumable();
    return items;
}

inline bool SteadyPlay(const content::MainScene& game, int coinsBefore) {
    return game.player->GetCoinCount() > coinsBefore && OpponentItems() > 0;
}

}  // namespace bench
