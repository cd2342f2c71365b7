// What a drop, a hit, a repair and a shield do to an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardWorld.h"

namespace {

using board_testing::BoardWorld;
using T = ConsumableType;

struct ItemSpec {
    T type;
    int level = 0;
    bool destroyed = false;
    bool fired = false;
    bool shielded = false;
};

struct After {
    int level;
    bool destroyed;
    bool shielded;
    bool fired;
};

struct DropRow {
    const char* name;
    ItemSpec dropped;
    ItemSpec target;
    bool onItself;
    bool result;
    After target_after;
    int fixes;
    int merges;
};

// Target in player cell 0, dropped item in player cell 1.
const std::vector<DropRow> kDrops = {
    {"tools0 repairs a ruin", {T::Tools}, {T::Home, 0, true}, false, true, {0, false, false, false}, 1, 0},
    {"tools0 only puts out a burning ruin", {T::Tools}, {T::Home, 0, true, true}, false, false, {0, true, false, false}, 0, 0},
    {"tools0 on an intact home", {T::Tools}, {T::Home}, false, false, {0, false, false, false}, 0, 0},
    {"tools1 shields an intact home", {T::Tools, 1}, {T::Home}, false, true, {0, false, true, false}, 0, 0},
    {"tools1 shields a ruin, still ruined", {T::Tools, 1}, {T::Home, 0, true}, false, true, {0, true, true, false}, 0, 0},
    {"tools1 on a shielded home", {T::Tools, 1}, {T::Home, 0, false, false, true}, false, false, {0, false, true, false}, 0, 0},
    {"tools2 on a shielded bomb", {T::Tools, 2}, {T::Bomb, 0, false, false, true}, false, false, {0, false, true, false}, 0, 0},
    {"tools0 merges with tools0", {T::Tools}, {T::Tools}, false, true, {1, false, false, false}, 0, 1},
    {"tools1 merges with tools1", {T::Tools, 1}, {T::Tools, 1}, false, true, {2, false, false, false}, 0, 1},
    {"tools2 on tools2", {T::Tools, 2}, {T::Tools, 2}, false, false, {2, false, false, false}, 0, 0},
    {"home0 merges with home0", {T::Home}, {T::Home}, false, true, {1, false, false, false}, 0, 1},
    {"home1 merges with home1", {T::Home, 1}, {T::Home, 1}, false, true, {2, false, false, false}, 0, 1},
    {"bomb0 merges with bomb0", {T::Bomb}, {T::Bomb}, false, true, {1, false, false, false}, 0, 1},
    {"two level-2 homes", {T::Home, 2}, {T::Home, 2}, false, false, {2, false, false, false}, 0, 0},
    {"home1 on home0", {T::Home, 1}, {T::Home}, false, false, {0, false, false, false}, 0, 0},
    {"bomb0 on home0", {T::Bomb}, {T::Home}, false, false, {0, false, false, false}, 0, 0},
    {"home0 on a ruined home0", {T::Home}, {T::Home, 0, true}, false, false, {0, true, false, false}, 0, 0},
    {"ruined home0 on home0", {T::Home, 0, true}, {T::Home}, false, false, {0, false, false, false}, 0, 0},
    {"a home on itself", {T::Home}, {T::Home}, true, false, {0, false, false, false}, 0, 0},
    {"tools1 on itself", {T::Tools, 1}, {T::Tools, 1}, true, false, {1, false, false, false}, 0, 0},
};

void Apply(Consumable* item, const ItemSpec& spec) {
    item->_isDestroyed = spec.destroyed;
    item->_isFired = spec.fired;
    if (spec.shielded) item->OnShield();
}

TEST(ConsumableDropTable, EveryCaseGivesItsResultAndTargetState) {
    for (const DropRow& row : kDrops) {
        SCOPED_TRACE(row.name);
        BoardWorld w;
        Consumable* target = w.Place(w.playerCells[0], row.target.type, row.target.level);
        Apply(target, row.target);
        Consumable* dropped = target;
        if (!row.onItself) {
            dropped = w.Place(w.playerCells[1], row.dropped.type, row.dropped.level);
            Apply(dropped, row.dropped);
        }
        const int rainsBefore = target->_view->_rain->plays;

        EXPECT_EQ(target->Merge(dropped), row.result);
        EXPECT_EQ(target->Level, row.target_after.level);
        EXPECT_EQ(target->IsDestoyed(), row.target_after.destroyed);
        EXPECT_EQ(target->_isShielded, row.target_after.shielded);
        EXPECT_EQ(BoardWorld::ShieldShown(target), row.target_after.shielded);
        EXPECT_EQ(target->_isFired, row.target_after.fired);
        EXPECT_EQ(w.fixes, row.fixes);
        EXPECT_EQ(w.merges, row.merges);
        // Merges show the new level's model; a put-out fire plays the rain.
        EXPECT_EQ(BoardWorld::ShownModelLevel(target),
                  row.target_after.destroyed ? 0 : row.target_after.level);
        if (row.target.fired && !row.target_after.fired) {
            EXPECT_EQ(target->_view->_rain->plays, rainsBefore + 1);
        }
        if (!row.onItself) {
            EXPECT_EQ(dropped->_isShielded, row.dropped.shielded);
        }
    }
}

// Tools 2: the target, then up to three more unshielded items in grid order, whatever their type
// or state, the dropped tool itself included when the walk reaches it.
TEST(ConsumableDropTable, ToolsTwoShieldsTheTargetAndTheNextThreeUnshieldedItemsOfItsGrid) {
    struct Layout {
        const char* name;
        std::vector<ItemSpec> cells;  // player cells 0.. ; Null = empty
        int target, dropped;
        std::vector<bool> shieldedAfter;
    };
    const std::vector<Layout> layouts = {
        {"count stops at three",
         {{T::Home}, {T::Tools, 2}, {T::Home}, {T::Home, 0, true}, {T::Home}, {T::Bomb}},
         2, 1, {true, true, true, true, false, false}},
        {"shielded items are skipped and do not count",
         {{T::Home, 0, false, false, true}, {T::Home}, {T::Null}, {T::Home, 0, false, false, true},
          {T::Tools, 2}, {T::Home}},
         1, 4, {true, true, false, true, true, true}},
        {"only the target and the dropped tool are left to shield",
         {{T::Home, 0, false, false, true}, {T::Home}, {T::Tools, 2}, {T::Null}, {T::Null}, {T::Null}},
         1, 2, {true, true, true, false, false, false}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        BoardWorld w;
        std::vector<Consumable*> items;
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const ItemSpec& spec = layout.cells[i];
            Consumable* item =
                spec.type == T::Null ? nullptr : w.Place(w.playerCells[i], spec.type, spec.level);
            if (item) Apply(item, spec);
            items.push_back(item);
        }
        EXPECT_TRUE(items[static_cast<size_t>(layout.target)]->Merge(
            items[static_cast<size_t>(layout.dropped)]));
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) {
                EXPECT_FALSE(layout.shieldedAfter[i]) << "cell " << i;
                continue;
            }
            EXPECT_EQ(items[i]->_isShielded, layout.shieldedAfter[i]) << "cell " << i;
        }
    }
}

struct HitRow {
    const char* name;
    ItemSpec item;
    int level;
    bool staysInCell;
    bool destroyed;
    bool shieldedAfter;
    bool burning;
    int destroyEvents;
};

const std::vector<HitRow> kHits = {
    {"home hit at 0", {T::Home}, 0, true, true, false, false, 1},
    {"home hit at 1 burns", {T::Home}, 1, true, true, false, true, 1},
    {"home hit by the spill-over burns", {T::Home}, -1, true, true, false, true, 1},
    {"shielded home hit at 0", {T::Home, 0, false, false, true}, 0, true, false, false, false, 0},
    {"shielded home hit at 1 keeps its home and burns", {T::Home, 0, false, false, true}, 1, true, false, false, true, 0},
    {"ruined home hit again", {T::Home, 0, true}, 0, true, true, false, false, 1},
    {"bomb leaves its cell at once", {T::Bomb}, 0, false, true, false, false, 0},
    {"tools leave their cell at once", {T::Tools}, 2, false, true, false, true, 0},
    {"shielded bomb survives", {T::Bomb, 0, false, false, true}, 0, true, false, false, false, 0},
};

TEST(ConsumableHitTable, ShieldsAbsorbTheHitButNotTheFire) {
    for (const HitRow& row : kHits) {
        SCOPED_TRACE(row.name);
        BoardWorld w;
        Cell* cell = w.playerCells[0];
        Consumable* item = w.Place(cell, row.item.type);
        Apply(item, row.item);
        std::vector<int> events;
        item->DestroyEvent.Add([&](int pos) { events.push_back(pos); });
        item->Pos = 4;

        const engine::Ref<Consumable> ref(item);
        item->Destroy(row.level);
        EXPECT_EQ(cell->GetConsumable() == item, row.staysInCell);
        EXPECT_EQ(item->IsDestoyed(), row.destroyed);
        EXPECT_EQ(item->_isShielded, row.shieldedAfter);
        EXPECT_FALSE(BoardWorld::ShieldShown(item));
        EXPECT_EQ(item->_isFired, row.burning);
        EXPECT_EQ(events.size(), static_cast<size_t>(row.destroyEvents));
        if (row.destroyEvents > 0) {
            EXPECT_EQ(events.front(), 4);
        }
        if (row.item.type == T::Home) {
            EXPECT_EQ(BoardWorld::RuinShown(item), row.destroyed);
        }
        w.h.Step();  // a Bomb or Tools item that left its cell is gone with the frame
        EXPECT_EQ(ref.get() != nullptr, row.staysInCell);
    }
}

TEST(ConsumableFire, EachBurningHitHasItsOwnFiveSecondsAndTheFirstToEndPutsItOut) {
    BoardWorld w;
    Consumable* home = w.Place(w.playerCells[0], T::Home);
    home->Destroy(1);
    w.h.StepSeconds(2.0f);
    home->Destroy(1);
    w.h.StepSeconds(2.9f);
    EXPECT_TRUE(home->_isFired);
    w.h.StepSeconds(0.2f);  // 5 s after the first hit
    EXPECT_FALSE(home->_isFired);
    w.h.StepSeconds(2.5f);  // the second burn ends without effect
    EXPECT_FALSE(home->_isFired);
}

TEST(ConsumableFire, ABurningRuinTakesOneToolToPutOutAndASecondToRepair) {
    BoardWorld w;
    Consumable* home = w.Place(w.playerCells[0], T::Home);
    home->Destroy(1);
    Consumable* firstTool = w.Place(w.playerCells[1], T::Tools);
    Consumable* secondTool = w.Place(w.playerCells[2], T::Tools);
    EXPECT_FALSE(home->Merge(firstTool));
    EXPECT_TRUE(home->IsDestoyed());
    EXPECT_FALSE(home->_isFired);
    EXPECT_EQ(w.fixes, 0);
    const int healsBefore = home->_view->_heal->plays;
    EXPECT_TRUE(home->Merge(secondTool));
    EXPECT_FALSE(home->IsDestoyed());
    EXPECT_EQ(w.fixes, 1);
    EXPECT_EQ(home->_view->_heal->plays, healsBefore + 1);
    EXPECT_FALSE(BoardWorld::RuinShown(home));
    EXPECT_EQ(BoardWorld::ShownModelLevel(home), 0);
}

TEST(ConsumableUse, AUsedBombLeavesItsCellAndTheScene) {
    BoardWorld w;
    Cell* cell = w.playerCells[0];
    engine::Ref<Consumable> bomb = w.Place(cell, T::Bomb);
    bomb->OnUse();
    EXPECT_EQ(cell->GetConsumable(), nullptr);
    w.h.Step();
    EXPECT_EQ(bomb.get(), nullptr);
}

TEST(ConsumableMoving, DraggingABombShowsTheFightZoneOnlyWhileItIsCarried) {
    BoardWorld w;
    Consumable* bomb = w.Place(w.playerCells[0], T::Bomb);
    Consumable* home = w.Place(w.playerCells[1], T::Home);
    home->StartMoving();
    EXPECT_FALSE(w.fightZone->activeSelf());
    bomb->StartMoving();
    EXPECT_TRUE(w.fightZone->activeSelf());
    bomb->EndMoving();
    EXPECT_FALSE(w.fightZone->activeSelf());
}

}  // namespace
