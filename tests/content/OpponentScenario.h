#pragma once
// An authored level of the main scene held before its first press, so that its script waits:
// the opponent's hand and both grids as the level built them, the player's starting home taken
// away so that each test lays out the player's side itself. Records the times of the hub's
// shots.
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/ItemTypes.h"
#include "board/LevelGrids.h"
#include "opponent/OpponentAI.h"
#include "tests/content/GameScenario.h"

namespace scenario {

class OpponentScenario : public GameScenario {
  protected:
    explicit OpponentScenario(int level = kFirstAuthored) : GameScenario(level) {
        Settle();
        for (Cell* cell : PlayerCells())
            if (Consumable* item = cell->GetConsumable()) {
                cell->SetConsumable(nullptr);
                h.scene().DestroyImmediate(item->gameObject());
            }
        ai = OpponentAI::Instance();
        EventManager::Instance()->Shot.Add([this] { shotTimes.push_back(h.time()); });
        eventsBefore_ = At("events");
    }

    static std::vector<Cell*> Cells(const std::vector<engine::Ref<Cell>>& grid) {
        std::vector<Cell*> cells;
        for (const engine::Ref<Cell>& cell : grid) cells.push_back(cell.get());
        return cells;
    }
    static std::vector<Cell*> PlayerCells() { return Cells(LevelGrids::Instance()->playerGrid); }
    static std::vector<Cell*> OpponentCells() {
        return Cells(LevelGrids::Instance()->opponentGrid);
    }
    static Cell* PlayerCell(int i) { return PlayerCells()[static_cast<size_t>(i)]; }
    static Cell* OpponentCell(int i) { return OpponentCells()[static_cast<size_t>(i)]; }

    // An item made by the cell itself (as the player's shop would, without paying); none when
    // the cell refuses.
    static Consumable* Place(Cell* cell, ConsumableType type, bool destroyed = false) {
        Consumable* item = cell->CreateConsumable(type);
        if (item) item->_isDestroyed = destroyed;
        return item;
    }

    // The cells' contents in grid order, e.g. "H1 . T0 B0": type letter and level, "x" after a
    // ruin, "." for an empty cell.
    static std::string Describe(const std::vector<Cell*>& cells) {
        std::string out;
        for (const Cell* cell : cells) {
            if (!out.empty()) out += ' ';
            const Consumable* item = cell->GetConsumable();
            if (!item) {
                out += '.';
                continue;
            }
            const ItemType* type = FindItemType(item->Type);
            out += type ? type->name[0] : '?';
            out += std::to_string(item->Level);
            if (item->IsDestoyed()) out += 'x';
        }
        return out;
    }
    static std::string Opponent() { return Describe(OpponentCells()); }
    static std::string Player() { return Describe(PlayerCells()); }

    // The hub's raises of `event` since the fixture was built.
    int Count(const char* event) const {
        return At(std::string("events.") + event).get<int>() - eventsBefore_[event].get<int>();
    }

    OpponentAI* ai = nullptr;
    std::vector<float> shotTimes;  // game times

  private:
    json eventsBefore_;
};

}  // namespace scenario
