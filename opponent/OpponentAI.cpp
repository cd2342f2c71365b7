#include "opponent/OpponentAI.h"

#include <string>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/LevelGrids.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

void OpponentAI::Start() {
    SetGrid();
}

void OpponentAI::SetGrid() {
    Grid.clear();
    // Inactive objects are left out: GetComponentsInChildren walks active ones only.
    for (Cell* cell : GetComponentsInChildren<Cell>()) Grid.emplace_back(cell);
}

Cell* OpponentAI::CellAt(const std::vector<engine::Ref<Cell>>& cells, int index, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) {
        // A level template whose grid is too small for its script: skip the action.
        engine::Log::Warning(std::string("OpponentAI: no cell ") + std::to_string(index) +
                             " in the " + what + " (" + std::to_string(cells.size()) +
                             " cells); the action is skipped");
        return nullptr;
    }
    return cells[static_cast<size_t>(index)].get();
}

void OpponentAI::CreateConsumable(ConsumableType type, int gridIndex) {
    if (Ended) return;
    Cell* cell = CellAt(Grid, gridIndex, "opponent's grid");
    if (!cell) return;
    cell->CreateConsumable(type);
    if (type != ConsumableType::Home) return;
    // The new home, or the item that made the cell refuse; none when the cell burns.
    Consumable* held = cell->GetConsumable();
    if (!held) return;
    held->Pos = gridIndex;
    held->DestroyEvent.Add(this, &OpponentAI::TryFix);
}

void OpponentAI::Merge(int firstCellIndex, int secondCellIndex) {
    if (Ended) return;
    Cell* first = CellAt(Grid, firstCellIndex, "opponent's grid");
    Cell* second = CellAt(Grid, secondCellIndex, "opponent's grid");
    if (!first || !second) return;
    Consumable* dropped = first->GetConsumable();
    Consumable* target = second->GetConsumable();
    if (!dropped || !target || dropped->IsDestoyed()) return;
    // A ruin only takes a Tools item: that is how it is repaired.
    if (target->IsDestoyed() && dropped->Type != ConsumableType::Tools) return;
    if (!target->Merge(dropped)) return;
    first->SetConsumable(nullptr);
    scene().Destroy(dropped->gameObject());
}

void OpponentAI::Shoot(int bombCellIndex, int targetCellIndex) {
    if (Ended) return;
    Cell* bombCell = CellAt(Grid, bombCellIndex, "opponent's grid");
    if (!bombCell) return;
    Consumable* bomb = bombCell->GetConsumable();
    if (!bomb || bomb->Type != ConsumableType::Bomb) return;
    LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return;
    Cell* target = CellAt(grids->playerGrid, targetCellIndex, "player's grid");
    if (!target) return;
    target->Destroy(bomb->Level);
    bomb->OnUse();
}

int OpponentAI::FindHome() const {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return 0;
    const auto isTarget = [](const engine::Ref<Cell>& cell) {
        const Consumable* item = cell ? cell->GetConsumable() : nullptr;
        return item && !item->IsDestoyed();
    };
    int candidates = 0;
    for (const engine::Ref<Cell>& cell : grids->playerGrid)
        if (isTarget(cell)) ++candidates;
    if (candidates == 0) return 0;
    // k in 0 .. candidates - 2: the last candidate is never drawn while there are two or more
    // (Range gives its minimum, 0, when the bounds meet).
    int k = engine::Random::Range(0, candidates - 1);
    for (size_t i = 0; i < grids->playerGrid.size(); ++i) {
        if (!isTarget(grids->playerGrid[i])) continue;
        if (k-- == 0) return static_cast<int>(i);
    }
    return 0;  // not reached: k < candidates
}

void OpponentAI::TryFix(int pos) {
    const LevelGrids* grids = LevelGrids::Instance();
    if (!grids) return;
    for (size_t i = 0; i < grids->opponentGrid.size(); ++i) {
        const Cell* cell = grids->opponentGrid[i].get();
        const Consumable* item = cell ? cell->GetConsumable() : nullptr;
        if (item && item->Type == ConsumableType::Tools) {
            Merge(static_cast<int>(i), pos);
            return;
        }
    }
}
