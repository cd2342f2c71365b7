#pragma once
// A headless board for tests: the persistent services (hub, accounts, and the board's fakes of
// the start balance and the fight zone), item templates with their views, and a level with a
// player grid and an opponent grid of plain cells, each cell with its full view, the opponent's
// end noted by a fake. Everything is reached by pointer for direct checks.
#include <vector>

#include "board/Bomb.h"
#include "board/BombAnim.h"
#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/ConsumableView.h"
#include "board/Controller.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/Grid.h"
#include "board/Home.h"
#include "board/LevelGrids.h"
#include "board/Shield.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "tests/board/BoardFakes.h"
#include "tests/support/Harness.h"

namespace board_testing {

// An account whose protected reset the tests may call.
class TestAccount : public Controller {
  public:
    using Controller::Reset;
};

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

class BoardWorld {
  public:
    static constexpr float kGeneratingTime = 1.0f;
    static constexpr int kFirstPayout = 50;

    explicit BoardWorld(int playerCells = 6, int opponentCells = 6, bool withOpponent = true);

    engine::testing::Harness h;
    EventManager* hub = nullptr;
    FakeStartingBalance* prices = nullptr;
    TestAccount* player = nullptr;
    Controller* opponentAccount = nullptr;
    FakeFightZone* ui = nullptr;
    engine::SceneObject* fightZone = nullptr;

    engine::SceneObject* level = nullptr;
    LevelGrids* grids = nullptr;
    Grid* playerGrid = nullptr;
    Grid* opponentGrid = nullptr;
    FakeOpponentEnd* opponent = nullptr;
    std::vector<Cell*> playerCells;
    std::vector<Cell*> opponentCells;

    // Counts of the hub's events since construction.
    int shots = 0, checks = 0, losses = 0, wins = 0, fixes = 0, merges = 0;
    std::vector<float> lossTimes, winTimes;

    // Creates an item through the cell (none when the cell refuses), at `level`, activated for
    // the player when asked.
    Consumable* Place(Cell* cell, ConsumableType type, int level = 0, bool activate = false);

    // The view objects of a cell and of an item, by role.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeSelf();
    }
    static bool WarningShown(const Cell* c) { return Shown(c->_view->_warning); }
    static bool FireShown(const Cell* c) { return Shown(c->_view->_fire); }
    static int Explosions(const Cell* c) { return c->_view->_bombExp->playCount(); }
    // The coin pop: its text, and how many pops its animator started.
    static const std::string& CoinText(const Consumable* item) {
        return item->_view->_coinCount->text();
    }
    static int CoinPops(const Consumable* item) { return item->_view->_coin->playCount(); }
    static bool BombModelShown(const Cell* c, int level) {
        return Shown(c->_view->_bomb->_models[static_cast<size_t>(level)]);
    }
    static bool ShieldShown(const Consumable* item) { return Shown(item->_view->_shield); }
    static bool RuinShown(const Consumable* item) { return Shown(item->_view->_destroyedModel); }
    static int ShownModelLevel(const Consumable* item);  // -1 when no level model is shown
};

}  // namespace board_testing
