// What a drop, a hit, a repair and a shield do to an item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardWorld.h"

namespace {

using board_testing::BoardWorld;
using T = ConsumableType;

// Item states as flags, so that each case of the tables fits on one line.
enum Flags : unsigned { kIntact = 0, kRuin = 1, kBurning = 2, kShielded = 4, kShieldRuin = 5 };

// With the defaults, a type alone describes an intact level-0 item.
struct ItemSpec {
    T type;
    int level = 0;
    unsigned flags = kIntact;
};

// The state expected of the target once the drop is over, whether it was accepted or refused.
struct After {
    int level;
    unsigned flags;
};

ItemSpec home(int level, unsigned flags = kIntact) {
    return {T::Home, level, flags};
}
ItemSpec bomb(int level, unsigned flags = kIntact) {
    return {T::Bomb, level, flags};
}
ItemSpec tools(int level, unsigned flags = kIntact) {
    return {T::Tools, level, flags};
}

// The hub event a drop should raise. Shielding an item or putting out its fire raises neither of
// the two.
enum Raised { kNothing, kFix, kMerge };

// One drop and its outcome. `result` is what Merge returns: true means the dropped item is used
// up, false that it stays, even where the target has changed. Rows that leave out `raised` expect
// no event.
struct DropRow {
    const char* name;
    ItemSpec dropped;
    ItemSpec target;
    bool result;
    After target_after;
    Raised raised = kNothing;
};

// Target in player cell 0, dropped item in player cell 1.
// clang-format off
const std::vector<DropRow> kDrops = {
    // case                      dropped         target                     result after
    {"tools0 repairs a ruin",    tools(0),       home(0, kRuin),            true,  {0, 0}, kFix},
    {"tools0 puts a fire out",   tools(0),       home(0, kRuin | kBurning), false, {0, kRuin}},
    {"tools0 on an intact home", tools(0),       home(0),                   false, {0, 0}},
    {"tools1 shields a home",    tools(1),       home(0),                   true,  {0, kShielded}},
    {"tools1 shields a ruin",    tools(1),       home(0, kRuin),            true, {0, kShieldRuin}},
    {"tools1 on a shielded home", tools(1),       home(0, kShielded),        false, {0, kShielded}},
    {"tools2 on a shielded bomb", tools(2),       bomb(0, kShielded),        false, {0, kShielded}},
    {"tools0 onto tools0",       tools(0),       tools(0),                  true,  {1, 0}, kMerge},
    {"tools1 onto tools1",       tools(1),       tools(1),                  true,  {2, 0}, kMerge},
    {"tools2 onto tools2",       tools(2),       tools(2),                  false, {2, 0}},
    {"home0 onto home0",         home(0),        home(0),                   true,  {1, 0}, kMerge},
    {"home1 onto home1",         home(1),        home(1),                   true,  {2, 0}, kMerge},
    {"bomb0 onto bomb0",         bomb(0),        bomb(0),                   true,  {1, 0}, kMerge},
    {"two level-2 homes",        home(2),        home(2),                   false, {2, 0}},
    {"home1 onto home0",         home(1),        home(0),                   false, {0, 0}},
    {"bomb0 onto home0",         bomb(0),        home(0),                   false, {0, 0}},
    {"home0 onto a ruin",        home(0),        home(0, kRuin),            false, {0, kRuin}},
    {"a ruin onto home0",        home(0, kRuin), home(0),                   false, {0, 0}},
};
// clang-format on

void Apply(Consumable* item, const ItemSpec& desc) {
    // Ruin and fire are set as bare flags, so no hit takes place: no event is raised and no burn
    // timer runs that could end the fire during a test. The shield goes through OnShield instead,
    // because the tests also check that the shield model is shown.
    item->_isDestroyed = desc.flags & kRuin;
    item->_isFired = desc.flags & kBurning;
    if (desc.flags & kShielded) item->OnShield();
}

TEST(ConsumableDropTable, EveryCaseGivesItsResultAndTargetState) {
    for (const DropRow& row : kDrops) {
        SCOPED_TRACE(row.name);
        // A new world for each row, so the event counts start at 0 and no item is left over from
        // the row before.
        BoardWorld w;
        Consumable* target = w.Place(w.playerCells[0], row.target.type, row.target.level);
        Apply(target, row.target);
        Consumable* dropped = w.Place(w.playerCells[1], row.dropped.type, row.dropped.level);
        Apply(dropped, row.dropped);
        // Taken before the drop, so that the later check depends only on what the drop itself
        // plays.
        const int rainsBefore = target->_view->_rain->playCount();
        const unsigned after = row.target_after.flags;

        EXPECT_EQ(target->Merge(dropped), row.result);
        EXPECT_EQ(target->Level, row.target_after.level);
        EXPECT_EQ(target->IsDestoyed(), (after & kRuin) != 0);
        EXPECT_EQ(target->_isShielded, (after & kShielded) != 0);
        EXPECT_EQ(BoardWorld::ShieldShown(target), (after & kShielded) != 0);
        EXPECT_EQ(target->_isFired, (after & kBurning) != 0);
        // Both counts are checked in each row, so a repair that also counted as a merge would
        // fail, and the reverse.
        EXPECT_EQ(w.fixes, row.raised == kFix ? 1 : 0);
        EXPECT_EQ(w.merges, row.raised == kMerge ? 1 : 0);
        // A merge shows the new level's model; a fire put out plays the rain.
        EXPECT_EQ(BoardWorld::ShownModelLevel(target), row.target_after.level);
        // Example: a target with ruin and burning (3) that ends as a ruin (1) has lost the burning
        // bit, so one more rain is expected. A target that never burned expects none.
        const bool putOut = (row.target.flags & kBurning) && !(after & kBurning);
        EXPECT_EQ(target->_view->_rain->playCount(), rainsBefore + (putOut ? 1 : 0));
        // The dropped item keeps its own shield state. A level-1 tool shields the target alone,
        // and both level-2 tool rows are refused, so neither shields the tool.
        EXPECT_EQ(dropped->_isShielded, (row.dropped.flags & kShielded) != 0);
    }
}

// An item matches itself in type and level, so without this refusal it would count as a valid
// merge pair and gain a level; a caller such as OpponentAI::Merge would then destroy the very item
// it had just raised.
TEST(ConsumableDropTable, AnItemDroppedOnItselfIsRefused) {
    for (const ItemSpec& desc : {home(0), tools(0), tools(1), bomb(1)}) {
        BoardWorld w;
        Consumable* item = w.Place(w.playerCells[0], desc.type, desc.level);
        EXPECT_FALSE(item->Merge(item));
        EXPECT_EQ(item->Level, desc.level);
        EXPECT_FALSE(item->_isShielded);
        EXPECT_EQ(w.merges, 0);
    }
}

// Tools 2: the target, then up to three more unshielded items in grid order, whatever their type
// or state, the dropped tool itself included when the walk reaches it.
TEST(ConsumableDropTable, ToolsTwoShieldsTheTargetAndTheNextThreeUnshieldedItemsOfItsGrid) {
    // Marks an empty cell in the layouts below.
    const ItemSpec none{T::Null};
    struct Layout {
        const char* name;
        std::vector<ItemSpec> cells;  // player cells 0..5
        // Both are cell indices, and they index `items` as well.
        size_t target, dropped;
        std::vector<bool> shieldedAfter;
    };
    // clang-format off
    const std::vector<Layout> layouts = {
        {"the count stops at three",
         {home(0), tools(2), home(0), home(0, kRuin), home(0), bomb(0)},
         2, 1, {true, true, true, true, false, false}},
        {"shielded items are skipped and not counted",
         {home(0, kShielded), home(0), none, home(0, kShielded), tools(2), home(0)},
         1, 4, {true, true, false, true, true, true}},
        {"only the target and the dropped tool are left to shield",
         {home(0, kShielded), home(0), tools(2), none, none, none},
         1, 2, {true, true, true, false, false, false}},
    };
    // clang-format on
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        BoardWorld w;
        std::vector<Consumable*> items;
        // Empty cells add a null entry, so that `items[i]` stays the item of player cell i.
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            const ItemSpec& desc = layout.cells[i];
            Consumable* item =
                desc.type == T::Null ? nullptr : w.Place(w.playerCells[i], desc.type, desc.level);
            if (item) Apply(item, desc);
            items.push_back(item);
        }
        // First layout: the target at 2 is shielded, then 0, 1 (the tool itself) and 3 use up the
        // three, leaving 4 and 5 bare. Second: 0 and 3 already have shields and are passed over,
        // so the tool at 4 and the home at 5 are reached with one shield to spare. Third: after
        // the target at 1, the tool at 2 is all that is left.
        EXPECT_TRUE(items[layout.target]->Merge(items[layout.dropped]));
        for (size_t i = 0; i < items.size(); ++i) {
            // An empty cell counts as unshielded, which is why its entry in `shieldedAfter` is
            // false.
            const bool shielded = items[i] && items[i]->_isShielded;
            EXPECT_EQ(shielded, layout.shieldedAfter[i]) << "cell " << i;
            const bool shown = items[i] && BoardWorld::ShieldShown(items[i]);
            EXPECT_EQ(shown, shielded) << "cell " << i;
        }
    }
}

// One hit on a level-0 item in player cell 0. `level` is the bomb's level as passed to Destroy,
// with -1 for the spill-over of a level-2 bomb; `after` holds the flags expected right after the
// hit.
struct HitRow {
    const char* name;
    ItemSpec item;
    int level;
    bool staysInCell;
    unsigned after;  // never shielded after a hit
    int destroyEvents;
};

// clang-format off
const std::vector<HitRow> kHits = {
    // case                                 item                 level stays  after           events
    {"home hit at 0",                       home(0),             0,   true,  kRuin,             1},
    {"home hit at 1 burns",                 home(0),             1,   true,  kRuin | kBurning,  1},
    {"home hit by the spill-over burns",    home(0),            -1,   true,  kRuin | kBurning,  1},
    {"shielded home hit at 0",              home(0, kShielded),  0,   true,  kIntact,           0},
    {"shielded home hit at 1 burns intact", home(0, kShielded),  1,   true,  kBurning,          0},
    {"ruined home hit again",               home(0, kRuin),      0,   true,  kRuin,             1},
    {"bomb leaves its cell at once",        bomb(0),             0,   false, kRuin,             0},
    {"tools leave their cell at once",      tools(0),            2,   false, kRuin | kBurning,  0},
    {"shielded bomb survives",              bomb(0, kShielded),  0,   true,  kIntact,           0},
};
// clang-format on

TEST(ConsumableHitTable, ShieldsAbsorbTheHitButNotTheFire) {
    for (const HitRow& row : kHits) {
        SCOPED_TRACE(row.name);
        BoardWorld w;
        Cell* cell = w.playerCells[0];
        Consumable* item = w.Place(cell, row.item.type);
        Apply(item, row.item);
        std::vector<int> events;
        item->DestroyEvent.Add([&](int pos) { events.push_back(pos); });
        // Differs from the item's real cell, 0, so the check on `events` shows that the event
        // carries the item's `Pos` and not the index of its cell.
        item->Pos = 4;

        // Becomes null once the item is destroyed, whereas the raw pointer would dangle. The item
        // itself can still be read until the step below, since destruction takes effect with the
        // frame.
        const engine::Ref<Consumable> ref(item);
        item->Destroy(row.level);
        EXPECT_EQ(cell->GetConsumable() == item, row.staysInCell);
        EXPECT_EQ(item->IsDestoyed(), (row.after & kRuin) != 0);
        EXPECT_FALSE(item->_isShielded);
        EXPECT_FALSE(BoardWorld::ShieldShown(item));
        EXPECT_EQ(item->_isFired, (row.after & kBurning) != 0);
        // Builds a list of `destroyEvents` fours: {4} for one event, an empty list for none. This
        // checks the number of events and their argument together.
        EXPECT_EQ(events, std::vector<int>(static_cast<size_t>(row.destroyEvents), 4));
        if (row.item.type == T::Home) {
            EXPECT_EQ(BoardWorld::RuinShown(item), (row.after & kRuin) != 0);
        }
        w.h.Step();  // a Bomb or Tools item that left its cell is gone with the frame
        EXPECT_EQ(ref.get() != nullptr, row.staysInCell);
    }
}

TEST(ConsumableFire, EachBurningHitHasItsOwnFiveSecondsAndTheFirstToEndPutsItOut) {
    BoardWorld w;
    Consumable* home = w.Place(w.playerCells[0], T::Home);
    // The hits fall at 0 s and 2 s, so their burns end at 5 s and 7 s. The checks come at 4.9 s,
    // still burning; at 5.1 s, put out by the first burn although the second has time left; and at
    // 7.6 s, after both.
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
    // No time passes between this hit and the first tool, so the fire cannot have burned out by
    // itself before the tool is used.
    home->Destroy(1);
    Consumable* firstTool = w.Place(w.playerCells[1], T::Tools);
    Consumable* secondTool = w.Place(w.playerCells[2], T::Tools);
    // Refused although it puts the fire out: false tells the caller to keep the tool, and no fix
    // is counted because the home is still a ruin.
    EXPECT_FALSE(home->Merge(firstTool));
    EXPECT_TRUE(home->IsDestoyed());
    EXPECT_FALSE(home->_isFired);
    EXPECT_EQ(w.fixes, 0);
    // Read after the first tool, so the expected increase of one belongs to the repair alone.
    const int healsBefore = home->_view->_heal->playCount();
    EXPECT_TRUE(home->Merge(secondTool));
    EXPECT_FALSE(home->IsDestoyed());
    EXPECT_EQ(w.fixes, 1);
    EXPECT_EQ(home->_view->_heal->playCount(), healsBefore + 1);
    EXPECT_FALSE(BoardWorld::RuinShown(home));
    EXPECT_EQ(BoardWorld::ShownModelLevel(home), 0);
}

TEST(ConsumableUse, AUsedBombLeavesItsCellAndTheScene) {
    BoardWorld w;
    Cell* cell = w.playerCells[0];
    engine::Ref<Consumable> bomb = w.Place(cell, T::Bomb);
    // The cell lets go of the bomb at once, while the object itself lasts until the next step;
    // hence one check before the step and one after it.
    bomb->OnUse();
    EXPECT_EQ(cell->GetConsumable(), nullptr);
    w.h.Step();
    EXPECT_EQ(bomb.get(), nullptr);
}

TEST(ConsumableMoving, DraggingABombShowsTheFightZoneOnlyWhileItIsCarried) {
    BoardWorld w;
    Consumable* bomb = w.Place(w.playerCells[0], T::Bomb);
    Consumable* home = w.Place(w.playerCells[1], T::Home);
    // The home goes first, while the zone is still hidden as it was built, so the check would
    // catch any item other than a bomb showing it.
    home->StartMoving();
    EXPECT_FALSE(w.fightZone->activeSelf());
    bomb->StartMoving();
    EXPECT_TRUE(w.fightZone->activeSelf());
    bomb->EndMoving();
    EXPECT_FALSE(w.fightZone->activeSelf());
}

}  // namespace
