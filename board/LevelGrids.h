#pragma once
// The level's board service: knows both grids, marks the player's empty cells while the player
// buys, and after every explosion decides whether a side has lost. Part of the level template.
#include <vector>

#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

class Cell;

class LevelGrids : public Singleton<LevelGrids> {
  public:
    static constexpr float kWinCheckDelaySeconds = 0.1f;

    std::vector<engine::Ref<Cell>> _emptyCells;  // the player cells marked empty
    // The objects whose descendants are the player's and the opponent's cells.
    engine::Ref<engine::SceneObject> _playerGridTransform;
    engine::Ref<engine::SceneObject> _opponentGridTransform;
    // Both in grid order; filled on the first frame.
    std::vector<engine::Ref<Cell>> playerGrid;
    std::vector<engine::Ref<Cell>> opponentGrid;

    void SetGrids();
    // Handler of EventManager::CheckLoss: starts one more CheckGrids.
    void CheckLoss();
    // Loss when the player's grid holds no surviving item; 0.1 s later Win when the
    // opponent's holds none. Every check runs on its own, so a side that stays without
    // surviving items gets its outcome raised again by every later check.
    engine::Routine CheckGrids();
    void EmptyHighlighter();
    void EmptyHighlighterEnd();
    // A check has raised Loss or Win on this level: its outcome is settled, and the board's
    // income stops (the next level's purse starts afresh anyway).
    bool Decided() const { return decided_; }

    // A surviving item is held by a cell, not destroyed, and not a Bomb.
    static bool HasSurvivingItem(const std::vector<engine::Ref<Cell>>& cells);

  protected:
    void Start() override;

  private:
    bool decided_ = false;
    void EndOpponent();
};
