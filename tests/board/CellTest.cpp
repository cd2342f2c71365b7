// Shots at cells: the warning decides at its end, fire keeps items off, a level-2 bomb spills
// over the whole grid; and the cell's holding rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/board/BoardWorld.h"
#include "tests/board/RuleTimings.h"

namespace {

using board_testing::BoardWorld;
using T = ConsumableType;

constexpr float kJustAfterStrike = board_testing::kWarningSeconds + 0.02f;

TEST(CellShot, ALevelZeroBombRuinsAHomeWithoutFireAndChecksOnce) {
    BoardWorld w;
    Cell* cell = w.opponentCells[2];
    Consumable* home = w.Place(cell, T::Home);
    cell->Destroy(0);
    EXPECT_EQ(w.shots, 1);
    EXPECT_TRUE(BoardWorld::WarningShown(cell));
    w.h.StepSeconds(board_testing::kWarningSeconds - 0.05f);
    EXPECT_FALSE(home->IsDestoyed());  // decided when the warning ends
    w.h.StepSeconds(0.07f);
    EXPECT_TRUE(home->IsDestoyed());
    EXPECT_FALSE(home->_isFired);
    EXPECT_FALSE(cell->_isFired);
    EXPECT_FALSE(BoardWorld::FireShown(cell));
    EXPECT_FALSE(BoardWorld::WarningShown(cell));
    EXPECT_EQ(BoardWorld::Explosions(cell), 1);
    EXPECT_EQ(w.checks, 1);
}

TEST(CellShot, ALevelOneBombSetsHomeAndCellOnFireAndTheBurningCellRefusesNewItems) {
    BoardWorld w;
    Cell* cell = w.playerCells[0];
    Consumable* home = w.Place(cell, T::Home);
    cell->Destroy(1);
    w.h.StepSeconds(kJustAfterStrike);
    EXPECT_TRUE(home->IsDestoyed());
    EXPECT_TRUE(home->_isFired);
    EXPECT_TRUE(cell->_isFired);
    EXPECT_TRUE(BoardWorld::FireShown(cell));

    // Emptied (say the ruin is moved away), the burning cell still refuses to create items...
    cell->SetConsumable(nullptr);
    EXPECT_FALSE(cell->Check());
    EXPECT_EQ(cell->CreateConsumable(T::Home), nullptr);
    // ...while the shop still marks it as empty, and an item can still be moved onto it.
    w.grids->EmptyHighlighter();
    EXPECT_TRUE(BoardWorld::Shown(cell->_view->_emptyHighlighter));
    w.grids->EmptyHighlighterEnd();
    EXPECT_FALSE(BoardWorld::Shown(cell->_view->_emptyHighlighter));
    cell->SetConsumable(home);
    EXPECT_EQ(cell->GetConsumable(), home);
    cell->SetConsumable(nullptr);

    w.h.StepSeconds(board_testing::kFireSeconds);
    EXPECT_FALSE(cell->_isFired);
    EXPECT_FALSE(BoardWorld::FireShown(cell));
    EXPECT_NE(cell->CreateConsumable(T::Home), nullptr);
}

// A grid of six opponent cells holding three items: a shielded Home at 1 (not the target), the
// target at 3 (shielded Home), a Bomb at 5.
TEST(CellShot, ALevelTwoBombStrikesEveryOccupiedCellAndBurnsOnlyTheTarget) {
    BoardWorld w;
    Cell* side = w.opponentCells[1];
    Cell* target = w.opponentCells[3];
    Cell* bombCell = w.opponentCells[5];
    Consumable* sideHome = w.Place(side, T::Home);
    Consumable* targetHome = w.Place(target, T::Home);
    engine::Ref<Consumable> bomb = w.Place(bombCell, T::Bomb);
    sideHome->OnShield();
    targetHome->OnShield();

    target->Destroy(2);
    EXPECT_EQ(w.shots, 4);  // two warnings on the target, one on each other occupied cell
    for (Cell* c : {side, target, bombCell}) EXPECT_TRUE(BoardWorld::WarningShown(c));
    for (Cell* c : {w.opponentCells[0], w.opponentCells[2], w.opponentCells[4]})
        EXPECT_FALSE(BoardWorld::WarningShown(c));

    w.h.StepSeconds(kJustAfterStrike);
    EXPECT_EQ(BoardWorld::Explosions(target), 2);
    EXPECT_EQ(BoardWorld::Explosions(side), 1);
    EXPECT_EQ(BoardWorld::Explosions(bombCell), 1);
    EXPECT_EQ(w.checks, 4);
    // The target's own strike breaks its shield, the spill-over then ruins it.
    EXPECT_TRUE(targetHome->IsDestoyed());
    EXPECT_FALSE(targetHome->_isShielded);
    // The shielded non-target loses its shield and survives.
    EXPECT_FALSE(sideHome->IsDestoyed());
    EXPECT_FALSE(sideHome->_isShielded);
    EXPECT_EQ(bombCell->GetConsumable(), nullptr);
    // All items burn; only the target cell does.
    EXPECT_TRUE(targetHome->_isFired);
    EXPECT_TRUE(sideHome->_isFired);
    EXPECT_TRUE(target->_isFired);
    EXPECT_FALSE(side->_isFired);
    EXPECT_FALSE(bombCell->_isFired);
    for (Cell* c : w.opponentCells) EXPECT_EQ(BoardWorld::FireShown(c), c == target);
    w.h.Step();
    EXPECT_EQ(bomb.get(), nullptr);
}

TEST(CellShot, ALevelTwoBombOnAnEmptyCellExplodesHarmlesslyAndStillSpillsOver) {
    BoardWorld w;
    Cell* target = w.playerCells[0];
    Cell* occupied = w.playerCells[4];
    Consumable* home = w.Place(occupied, T::Home);
    target->Destroy(2);
    EXPECT_EQ(w.shots, 1);  // only the occupied cell's warning
    EXPECT_TRUE(BoardWorld::WarningShown(target));
    w.h.StepSeconds(kJustAfterStrike);
    EXPECT_EQ(BoardWorld::Explosions(target), 1);
    EXPECT_FALSE(target->_isFired);  // an empty target never burns
    EXPECT_TRUE(home->IsDestoyed());
    EXPECT_TRUE(home->_isFired);
    EXPECT_FALSE(occupied->_isFired);  // the spill-over burns items, never cells
    EXPECT_EQ(w.checks, 1);
}

TEST(CellShot, AnItemMovedAwayDuringTheWarningEscapesAndOneMovedInIsHit) {
    BoardWorld w;
    Cell* warned = w.playerCells[0];
    Cell* refuge = w.playerCells[3];
    Consumable* home = w.Place(warned, T::Home);
    warned->Destroy(1);
    w.h.StepSeconds(0.6f);
    warned->SetConsumable(nullptr);
    refuge->SetConsumable(home);
    w.h.StepSeconds(kJustAfterStrike);
    EXPECT_FALSE(home->IsDestoyed());
    EXPECT_FALSE(home->_isFired);
    EXPECT_FALSE(warned->_isFired);  // exploded empty: no fire, no check
    EXPECT_EQ(w.checks, 0);
    EXPECT_EQ(w.losses, 0);
    EXPECT_EQ(BoardWorld::Explosions(warned), 1);

    refuge->Destroy(0);
    w.h.StepSeconds(0.6f);
    refuge->SetConsumable(nullptr);
    Consumable* bystander = w.Place(w.playerCells[5], T::Tools);
    w.playerCells[5]->SetConsumable(nullptr);
    refuge->SetConsumable(bystander);
    w.h.StepSeconds(kJustAfterStrike);
    EXPECT_EQ(refuge->GetConsumable(), nullptr);  // the tools moved in were hit and left
    EXPECT_EQ(w.checks, 1);
}

TEST(CellHolding, CreatesAtTheCellAsItsChildAndRefusesWhenOccupiedOrWithoutATemplate) {
    BoardWorld w;
    Cell* cell = w.playerCells[2];
    Consumable* item = cell->CreateConsumable(T::Bomb);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Type, T::Bomb);
    EXPECT_EQ(item->Level, 0);
    EXPECT_FALSE(item->_isActive);
    EXPECT_EQ(item->GetCell(), cell);
    EXPECT_EQ(item->transform().parent(), &cell->transform());
    EXPECT_EQ(item->transform().position(), cell->transform().position());
    EXPECT_EQ(cell->CreateConsumable(T::Home), nullptr);
    EXPECT_EQ(cell->GetConsumable(), item);
    EXPECT_EQ(w.playerCells[3]->CreateConsumable(T::Null), nullptr);
    w.playerCells[3]->_tools = nullptr;
    EXPECT_EQ(w.playerCells[3]->CreateConsumable(T::Tools), nullptr);
    EXPECT_EQ(w.playerCells[3]->transform().childCount(), cell->transform().childCount() - 1);
}

TEST(CellHolding, ACellForgetsOnlyTheUsedItemItStillHolds) {
    BoardWorld w;
    Cell* a = w.playerCells[0];
    Cell* b = w.playerCells[1];
    Consumable* first = w.Place(a, T::Bomb);
    Consumable* second = w.Place(b, T::Bomb);
    a->SetConsumable(second);  // a now holds the second; it no longer listens to the first
    b->SetConsumable(nullptr);
    first->OnUse();
    EXPECT_EQ(a->GetConsumable(), second);
    second->OnUse();
    EXPECT_EQ(a->GetConsumable(), nullptr);
}

TEST(CellHolding, SnapsTheHeldItemBackAfterADrag) {
    BoardWorld w;
    Cell* cell = w.playerCells[1];
    Consumable* item = w.Place(cell, T::Home);
    item->transform().SetPosition({5, 2, 7});
    cell->SetConsumableBack();
    EXPECT_EQ(item->transform().position(), cell->transform().position());
    w.playerCells[2]->SetConsumableBack();  // empty: nothing to do
}

TEST(CellHolding, HighlightersFollowTheirCalls) {
    BoardWorld w;
    Cell* cell = w.playerCells[0];
    cell->Choose();
    EXPECT_TRUE(BoardWorld::Shown(cell->_view->_placeHighlighter));
    cell->ChooseEnd();
    EXPECT_FALSE(BoardWorld::Shown(cell->_view->_placeHighlighter));
    cell->EmptyHighlighter();
    EXPECT_TRUE(BoardWorld::Shown(cell->_view->_emptyHighlighter));
    cell->EmptyHighlighterEnd();
    EXPECT_FALSE(BoardWorld::Shown(cell->_view->_emptyHighlighter));
}

}  // namespace

namespace {

// The falling bomb's ease covers its whole 1.3 s timeline, so the model shows only after about
// 1.03 s (when the eased timeline reaches the 0.5 s interval) and lands on the warning's end.
TEST(CellVisuals, TheFallingBombOfTheShotsLevelShowsLateAndLandsAsTheWarningEnds) {
    struct Row {
        int level;
        int model;
    };
    for (const Row row : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{-1, 2}}) {
        SCOPED_TRACE(row.level);
        BoardWorld w;
        Cell* cell = w.opponentCells[0];
        cell->Destroy(row.level);
        const engine::SceneObject* model =
            cell->_view->_bomb->_models[static_cast<size_t>(row.model)].get();
        w.h.StepSeconds(0.8f);
        EXPECT_FALSE(model->activeSelf());
        EXPECT_NEAR(model->transform().localPosition().y, BombAnim::kStartHeight, 1e-4f);
        w.h.StepSeconds(0.35f);  // 1.15 s
        for (int l = 0; l < 3; ++l) EXPECT_EQ(BoardWorld::BombModelShown(cell, l), l == row.model);
        const float y = model->transform().localPosition().y;
        EXPECT_LT(y, BombAnim::kStartHeight);
        EXPECT_GT(y, BombAnim::kEndHeight);
        w.h.StepSeconds(0.2f);  // past 1.3 s
        EXPECT_FALSE(model->activeSelf());
        EXPECT_NEAR(model->transform().localPosition().y, BombAnim::kEndHeight, 1e-3f);
    }
}

TEST(CellVisuals, TheWarningShakesAboutZAndGrowsToTwiceItsSize) {
    BoardWorld w;
    Cell* cell = w.playerCells[0];
    engine::Transform& marker = cell->_view->_warning->transform();
    marker.SetLocalScale({3, 3, 3});  // left over: the warning starts from 1
    cell->Destroy(0);
    EXPECT_EQ(marker.localScale(), engine::Vector3(1, 1, 1));
    float maxTilt = 0;
    for (int i = 0; i < 60; ++i) {  // the first second
        w.h.Step();
        const engine::Vector3 e = marker.localEulerAngles();
        const auto wrapped = [](float a) { return a > 180 ? a - 360 : a; };
        EXPECT_NEAR(wrapped(e.x), 0, 1e-3f);
        EXPECT_NEAR(wrapped(e.y), 0, 1e-3f);
        maxTilt = std::max(maxTilt, std::abs(wrapped(e.z)));
    }
    EXPECT_GT(maxTilt, 1.0f);
    EXPECT_LE(maxTilt, CellView::kShakeDegrees + 1e-3f);
    EXPECT_GT(marker.localScale().x, 1.5f);
    w.h.StepSeconds(0.35f);
    EXPECT_FALSE(BoardWorld::WarningShown(cell));
    EXPECT_NEAR(marker.localScale().x, CellView::kWarningEndScale, 0.05f);
}

TEST(CellVisuals, ItemsPopInFromHalfSizeAndCellsFromTheirTemplateScale) {
    BoardWorld w;
    Consumable* item = w.Place(w.playerCells[0], ConsumableType::Home);
    EXPECT_EQ(item->transform().localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    w.h.StepSeconds(0.35f);
    EXPECT_GT(item->transform().localScale().x, 0.9f);  // back-out: most of the way by half time
    w.h.StepSeconds(0.4f);
    EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-4f);

    engine::SceneObject& cell = w.h.scene().CreateObject("Cell");
    cell.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    cell.AddComponent<Cell>();
    w.h.Step();
    w.h.StepSeconds(board_testing::kPopInSeconds + 0.05f);
    EXPECT_NEAR(cell.transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace
