/*
 * Decides the outcome of a level from what the cells hold, and marks the player's empty cells.
 * Start subscribes to the hub and collects the cells of both grids; each CheckLoss raise then
 * starts a routine that reads the items afresh from those cells, so moves and merges need no
 * update here.
 */
#include "board/LevelGrids.h"

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/IOpponentEnd.h"
#include "board/ItemTypes.h"
#include "engine/core/ServiceSlot.h"

namespace {
void CollectCells(const engine::Ref<engine::SceneObject>& root,
                  std::vector<engine::Ref<Cell>>& out) {
    // Cleared before the root test, so a missing root leaves an empty list, which counts as a side
    // without survivors.
    out.clear();
    if (!root) return;
    // Inactive cells too, as the grids themselves collect them (Grid.cpp).
    for (Cell* cell : root->GetComponentsInChildren<Cell>(true)) out.emplace_back(cell);
}
}  // namespace

void LevelGrids::Start() {
    if (EventManager* hub = EventManager::Instance()) {
        // Must precede the Add, or it would drop this object's own handler as well.
        hub->DeleteOnCheckLossSubscriptions();
        hub->CheckLoss.Add(this, &LevelGrids::CheckLoss);
    }
    SetGrids();
}

void LevelGrids::SetGrids() {
    CollectCells(_playerGridTransform, playerGrid);
    CollectCells(_opponentGridTransform, opponentGrid);
}

void LevelGrids::CheckLoss() {
    StartRoutine(CheckGrids());
}

bool LevelGrids::HasSurvivingItem(const std::vector<engine::Ref<Cell>>& cells) {
    for (const engine::Ref<Cell>& cell : cells) {
        const Consumable* item = cell ? cell->GetConsumable() : nullptr;
        // A ruined Home stays in its cell, so a held item alone does not prove survival.
        if (!item || item->IsDestoyed()) continue;
        if (const ItemType* row = FindItemType(item->Type); row && row->survives) return true;
    }
    return false;
}

void LevelGrids::EndOpponent() {
    const Controllers* accounts = Controllers::Instance();
    if (!accounts || !accounts->_opponent) return;
    if (IOpponentEnd* opponent = engine::ServiceSlot<IOpponentEnd>::Get()) opponent->EndOpponent();
}

engine::Routine LevelGrids::CheckGrids() {
    if (!HasSurvivingItem(playerGrid)) {
        // Set before the raise, so that Loss listeners asking Decided() already get true.
        decided_ = true;
        if (EventManager* hub = EventManager::Instance()) hub->OnLoss();
        EndOpponent();
    }
    co_await engine::WaitForSeconds{kWinCheckDelaySeconds};
    // Read after the wait, so the opponent is judged by its grid at that moment.
    if (!HasSurvivingItem(opponentGrid)) {
        decided_ = true;
        if (EventManager* hub = EventManager::Instance()) hub->OnWin();
        EndOpponent();
    }
}

void LevelGrids::EmptyHighlighter() {
    for (const engine::Ref<Cell>& cell : playerGrid) {
        if (!cell || cell->GetConsumable()) continue;
        if (cell->_view) cell->_view->OnEmptyHighlight();
        _emptyCells.push_back(cell);
    }
}

void LevelGrids::EmptyHighlighterEnd() {
    // Goes by the stored list, since a cell filled after the marking no longer looks empty but
    // still needs its highlight ended.
    for (const engine::Ref<Cell>& cell : _emptyCells)
        if (cell && cell->_view) cell->_view->OnEmptyHighlightEnd();
    _emptyCells.clear();
}
