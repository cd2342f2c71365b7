// The loss check, the grids' order and the shop's empty-cell marking.
#include <gtest/gtest.h>

#include <vector>

#include "tests/board/BoardWorld.h"
#include "tests/board/RuleTimings.h"

namespace {

using board_testing::BoardWorld;
using T = ConsumableType;

TEST(LevelGridsCheck, BothGridsEmptyGiveLossAtOnceThenWinATenthLater) {
    BoardWorld w;
    Consumable* home = w.Place(w.playerCells[0], T::Home);
    w.Place(w.opponentCells[0], T::Bomb);  // bombs never count as surviving
    w.playerCells[0]->Destroy(0);
    // The strike lands when the 1.3 s warning runs out. The extra 0.02 s is a little more than one
    // frame of 1/60 s, and well short of the 0.1 s after which the win check follows.
    w.h.StepSeconds(board_testing::kWarningSeconds + 0.02f);
    ASSERT_TRUE(home->IsDestoyed());
    ASSERT_EQ(w.losses, 1);
    EXPECT_EQ(w.wins, 0);
    EXPECT_TRUE(w.opponent->Ended);
    w.h.StepSeconds(board_testing::kWinCheckDelaySeconds + 0.02f);
    // Asserted, like the loss count above, because the next lines read the first entry of both
    // time lists.
    ASSERT_EQ(w.wins, 1);
    EXPECT_NEAR(w.winTimes[0] - w.lossTimes[0], board_testing::kWinCheckDelaySeconds, 1.0f / 60.0f);
    // The check above lets the gap miss 0.1 s by a frame either way; this one rules out the early
    // side, leaving 1e-4 for float rounding. Together they say up to one frame late, but not
    // early.
    EXPECT_GE(w.winTimes[0] - w.lossTimes[0], board_testing::kWinCheckDelaySeconds - 1e-4f);

    // Every later check raises the outcomes again.
    w.hub->OnCheckLoss();
    w.h.StepSeconds(0.2f);
    EXPECT_EQ(w.losses, 2);
    EXPECT_EQ(w.wins, 2);
}

TEST(LevelGridsCheck, WhatCountsAsASurvivingItem) {
    struct Row {
        const char* name;
        std::vector<T> items;
        std::vector<bool> ruined;
        bool survives;
    };
    const std::vector<Row> rows = {
        {"empty", {}, {}, false},
        {"only bombs", {T::Bomb, T::Bomb}, {false, false}, false},
        {"only ruined homes", {T::Home, T::Home}, {true, true}, false},
        {"one intact tools item", {T::Bomb, T::Tools}, {false, false}, true},
        {"one intact home among ruins", {T::Home, T::Home}, {true, false}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh world for each row, so that no item of an earlier row is left in the grid.
        BoardWorld w;
        // Ruin is written straight into the flag, so no strike has to be waited for. The two lists
        // run in parallel: a row needs as many ruined entries as items.
        for (size_t i = 0; i < row.items.size(); ++i)
            w.Place(w.playerCells[i], row.items[i])->_isDestroyed = row.ruined[i];
        EXPECT_EQ(LevelGrids::HasSurvivingItem(w.grids->playerGrid), row.survives);
    }
}

TEST(LevelGridsCheck, WithoutAnOpponentAccountTheOpponentIsNotStopped) {
    BoardWorld w(6, 6, /*withOpponent=*/false);
    // Nothing was placed, so both grids count as lost; the 0.2 s below also covers the delayed win
    // check.
    w.hub->OnCheckLoss();
    w.h.StepSeconds(0.2f);
    EXPECT_EQ(w.losses, 1);
    EXPECT_EQ(w.wins, 1);
    EXPECT_FALSE(w.opponent->Ended);
}

TEST(LevelGridsCheck, ALevelStartDropsThePreviousLevelsCheckAndMergeListeners) {
    BoardWorld w;
    int staleChecks = 0, staleMerges = 0, buys = 0;
    w.hub->CheckLoss.Add([&] { ++staleChecks; });
    w.hub->MergeConsumable.Add([&] { ++staleMerges; });
    w.hub->BuyConsumable.Add([&](ConsumableType) { ++buys; });
    // A second level: its grid service clears both lists on its first frame.
    w.h.scene().Destroy(*w.level);
    w.h.scene().Build("Level2", [](engine::SceneObject& root) { root.AddComponent<LevelGrids>(); });
    // Destroy is carried out at the end of a frame, so the old level still exists while the new
    // one is built. This step runs the new level's first frame, where the lists are cleared, and
    // completes the removal.
    w.h.Step();
    w.hub->OnCheckLoss();
    w.hub->OnMergeConsumable();
    w.hub->OnBuyConsumable(T::Home);
    EXPECT_EQ(staleChecks, 0);
    EXPECT_EQ(staleMerges, 0);
    // Buy listeners are not dropped with the other two lists, so one added during the old level
    // still hears a purchase.
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(w.hub->CheckLoss.ListenerCount(), 1u);  // the new level's own
    EXPECT_NE(LevelGrids::Instance(), w.grids);
}

TEST(LevelGridsOrder, GridsListTheirCellsDepthFirstInHierarchyOrder) {
    engine::testing::Harness h;
    h.scene().CreateObject("hub").AddComponent<EventManager>();
    std::vector<Cell*> expected;
    LevelGrids* grids = nullptr;
    Grid* grid = nullptr;
    h.scene().Build("Level", [&](engine::SceneObject& root) {
        grids = &root.AddComponent<LevelGrids>();
        engine::SceneObject& g = h.scene().CreateObject("Grid", &root.transform());
        grid = &g.AddComponent<Grid>();
        engine::SceneObject& row0 = h.scene().CreateObject("Row0", &g.transform());
        expected.push_back(&h.scene().CreateObject("A", &row0.transform()).AddComponent<Cell>());
        expected.push_back(&h.scene().CreateObject("B", &row0.transform()).AddComponent<Cell>());
        engine::SceneObject& row1 = h.scene().CreateObject("Row1", &g.transform());
        // C is a cell that also has a cell as its child. Depth first, the order is A, B, C,
        // C.inner, D; a search going level by level would put D before C.inner.
        engine::SceneObject& c = h.scene().CreateObject("C", &row1.transform());
        expected.push_back(&c.AddComponent<Cell>());
        expected.push_back(&h.scene().CreateObject("C.inner", &c.transform()).AddComponent<Cell>());
        expected.push_back(&h.scene().CreateObject("D", &row1.transform()).AddComponent<Cell>());
        // Setting this after AddComponent is early enough, because Build runs the creation steps
        // only once this function has returned.
        grids->_playerGridTransform = &g;
    });
    h.Step();
    ASSERT_EQ(grid->grid.size(), expected.size());
    ASSERT_EQ(grids->playerGrid.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(grid->grid[i].get(), expected[i]) << i;
        EXPECT_EQ(grids->playerGrid[i].get(), expected[i]) << i;
        EXPECT_EQ(expected[i]->grid.get(), grid);
    }
    // No opponent grid object was assigned, which leaves that list empty.
    EXPECT_TRUE(grids->opponentGrid.empty());
}

TEST(LevelGridsMarking, MarksTheEmptyPlayerCellsAndUnmarksExactlyThoseItMarked) {
    BoardWorld w;
    w.Place(w.playerCells[1], T::Home);
    w.Place(w.playerCells[4], T::Bomb);
    w.grids->EmptyHighlighter();
    // A bomb occupies its cell here, although it does not count as surviving in the loss check.
    for (size_t i = 0; i < w.playerCells.size(); ++i)
        EXPECT_EQ(BoardWorld::Shown(w.playerCells[i]->_view->_emptyHighlighter), i != 1 && i != 4);
    for (Cell* c : w.opponentCells) EXPECT_FALSE(BoardWorld::Shown(c->_view->_emptyHighlighter));
    // A cell filled meanwhile is still unmarked: the list is what was marked.
    w.Place(w.playerCells[0], T::Tools);
    w.grids->EmptyHighlighterEnd();
    for (Cell* c : w.playerCells) EXPECT_FALSE(BoardWorld::Shown(c->_view->_emptyHighlighter));
    // The list must end up empty, or cells from this marking would be carried into the next one.
    EXPECT_TRUE(w.grids->_emptyCells.empty());
}

}  // namespace
