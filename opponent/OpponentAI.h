#pragma once
// The opponent's hand on the board: five primitive actions addressed by cell index, called by
// the level scripts and the tutorial opponents. It plays by the board's item rules but outside
// the economy: nothing it creates is paid for, announced as a purchase or activated for an
// account, so its homes earn nothing.
//
// Index spaces: the cells of CreateConsumable and Merge, and the bomb cell of Shoot, index
// `Grid` (the opponent's cells); the target of Shoot and the result of FindHome index
// LevelGrids::playerGrid. TryFix scans LevelGrids::opponentGrid, which lists the same cells as
// `Grid` in the same order because this component sits on the root of the opponent's grid.
//
// Once `Ended` is set (the level is decided), CreateConsumable, Merge and Shoot do nothing;
// FindHome and TryFix still run, and TryFix changes nothing since it acts through Merge.
#include <vector>

#include "board/ConsumableType.h"
#include "board/IOpponentEnd.h"
#include "board/Singleton.h"
#include "engine/core/Object.h"

class Cell;
class Consumable;

class OpponentAI : public Singleton<OpponentAI>, public IOpponentEnd {
  public:
    std::vector<engine::Ref<Consumable>> _consumables;  // set by the designer; nothing reads it
    // The Cells on active objects among this object and its descendants, in hierarchy order;
    // filled on the first frame.
    std::vector<engine::Ref<Cell>> Grid;
    // True once the level is decided (set by the loss check); never set back, as a new level
    // brings a new OpponentAI.
    bool Ended = false;
    void EndOpponent() override { Ended = true; }

    // Creates an item in cell `gridIndex` unless the cell refuses (occupied or burning). For a
    // Home, the item the cell then holds (the new home, or the earlier item of an occupied
    // cell) is tagged with Pos = gridIndex and asks for its own repair through TryFix.
    void CreateConsumable(ConsumableType type, int gridIndex);
    // Merges the item of the first cell into the item of the second, which keeps the result;
    // on success the first cell is emptied and its item destroyed.
    void Merge(int firstCellIndex, int secondCellIndex);
    // Fires the bomb of the opponent's cell `bombCellIndex` at the player's cell
    // `targetCellIndex` (the same warning, strike and loss check as the player's shot) and uses
    // the bomb up. No fight starts.
    void Shoot(int bombCellIndex, int targetCellIndex);
    // A random player cell holding an intact item of any type, drawn from all such cells but
    // the last one in grid order (the draw's upper bound is the count minus 2): with one
    // candidate that one, with two always the first. 0 when there is none.
    int FindHome() const;
    // Handler of every opponent home's DestroyEvent: merges the first Tools item of the
    // opponent's grid into the item at `pos`. A level-0 tool repairs a home ruined without fire
    // (and is used up) or only puts out the fire of a burning one (and stays); higher tools
    // shield instead.
    void TryFix(int pos);

  protected:
    void Start() override;

  private:
    void SetGrid();
    // The cell at `index` of `cells`, or none (with a warning) when the index lies outside.
    static Cell* CellAt(const std::vector<engine::Ref<Cell>>& cells, int index, const char* what);
};
