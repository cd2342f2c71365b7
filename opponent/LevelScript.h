#pragma once
// Base of the level scripts Level0AI ... Level9AI: a component without fields whose routine
// `Play` starts once the game is started (the player's first press, or at once for a level
// started from a panel's button) and ends with the level. Waiting for the press keeps a player
// who has not touched the game yet from losing a level that no panel would report. The steps read
// like the scripts' tables: the actions of a step run in one frame, then the routine waits the
// step's seconds of game time. Every action goes through the current OpponentAI, which skips what
// cannot apply (an occupied or burning cell, a missing bomb, a refused merge, a decided level); the
// script simply goes on with its next wait.
#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LevelScript : public engine::Component {
  protected:
    // Starts Play in the first frame in which the game counts as started (at once in a scene
    // without a game driver).
    void Update() override;
    virtual engine::Routine Play() = 0;

    // The table's actions: "Home at 3" is Home(3), "Merge 2 into 3" is MergeInto(2, 3).
    static void Home(int cell) { Create(ConsumableType::Home, cell); }
    static void Tools(int cell) { Create(ConsumableType::Tools, cell); }
    static void Bomb(int cell) { Create(ConsumableType::Bomb, cell); }
    static void MergeInto(int first, int second);
    // Fires the bomb of `cell` at a random occupied player cell, drawn just before the shot.
    static void ShootFrom(int cell);
    // The closing barrage of the later levels, for the rest of the level: wait `gap` seconds,
    // then again and again a bomb at `cell`, fired 0.2 s later, the gap growing by 1 s per shot.
    static engine::Routine GrowingBarrage(int cell, float gap);

  private:
    static void Create(ConsumableType type, int cell);

    bool playing_ = false;
};
