// The opponent's hand on an authored level of the main scene: building, merging, shooting,
// choosing the player's target and repairing.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/content/OpponentScenario.h"

namespace scenario {
namespace {

using T = ConsumableType;

TEST_F(OpponentScenario, FindsTheCellsOfItsOwnGridInHierarchyOrder) {
    ASSERT_NE(ai, nullptr);
    const std::vector<Cell*> cells = OpponentCells();
    // Stops the test on a size mismatch, since the loop below indexes both lists by one count.
    ASSERT_EQ(ai->Grid.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(ai->Grid[i].get(), cells[i]);
    // The level's one hand, on the root of the opponent's grid.
    EXPECT_EQ(&ai->gameObject(), LevelGrids::Instance()->_opponentGridTransform.get());
}

TEST_F(OpponentScenario, BuildsForFreeWithoutActivatingAndTagsItsHomes) {
    const int balance = game.opponent->GetCoinCount();
    ai->CreateConsumable(T::Home, 2);
    ai->CreateConsumable(T::Tools, 3);
    ai->CreateConsumable(T::Bomb, 3);  // occupied: refused
    EXPECT_EQ(Opponent(), ". . H0 T0 . .");
    Consumable* home = OpponentCell(2)->GetConsumable();
    EXPECT_FALSE(home->_isActive);
    EXPECT_EQ(home->Pos, 2);
    EXPECT_TRUE(home->DestroyEvent.HasListeners());  // asks for its own repair
    // Three seconds of game time, so that the balance also covers whatever the items do after
    // being made, not just the calls.
    h.StepSeconds(3);
    EXPECT_EQ(game.opponent->GetCoinCount(), balance);
    EXPECT_EQ(Count("BuyConsumable"), 0);
}

struct MergeCase {
    const char* name;
    // Entry i goes to cell 2 + i, so the first pair is the item being moved and the second the one
    // it lands on.
    std::vector<std::pair<T, bool>> cells2and3;  // type and ruined, Null for an empty cell
    std::string after;
    int merges;
    int fixes;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failing case would print as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class OpponentMerge : public OpponentScenario, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(OpponentMerge, MergesTheFirstCellIntoTheSecond) {
    for (int i = 0; i < 2; ++i) {
        const auto [type, ruined] = GetParam().cells2and3[static_cast<size_t>(i)];
        if (type != T::Null) Place(OpponentCell(2 + i), type, ruined);
    }
    // The result stays in the second cell: two H0 in cells 2 and 3 leave cell 2 empty and H1 in
    // cell 3.
    ai->Merge(2, 3);
    h.Step();  // the merged-away item's object goes at the end of the frame
    EXPECT_EQ(Opponent(), GetParam().after);
    EXPECT_EQ(Count("MergeConsumable"), GetParam().merges);
    EXPECT_EQ(Count("FixConsumable"), GetParam().fixes);
}

// Order matters: tools moved onto a ruin are used up and restore it to H0, counted as a fix and
// not as a merge, while a ruin moved onto an intact home of the same type and level is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpponentMerge,
    ::testing::Values(
        MergeCase{"TwoHomes", {{T::Home, false}, {T::Home, false}}, ". . . H1 . .", 1, 0},
        MergeCase{"HomeOntoBomb", {{T::Home, false}, {T::Bomb, false}}, ". . H0 B0 . .", 0, 0},
        MergeCase{"HomeOntoRuin", {{T::Home, false}, {T::Home, true}}, ". . H0 H0x . .", 0, 0},
        MergeCase{"ToolsOntoRuin", {{T::Tools, false}, {T::Home, true}}, ". . . H0 . .", 0, 1},
        MergeCase{"RuinOntoHome", {{T::Home, true}, {T::Home, false}}, ". . H0x H0 . .", 0, 0},
        MergeCase{"EmptyFirstCell", {{T::Null, false}, {T::Home, false}}, ". . . H0 . .", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentScenario, ShootsItsBombAtThePlayersCellWithoutAFight) {
    Place(PlayerCell(1), T::Home);
    ai->CreateConsumable(T::Bomb, 4);
    // Gives the first refused shot an occupied cell, so that it tests the item's type and not just
    // an empty cell.
    ai->CreateConsumable(T::Home, 5);
    ai->Shoot(5, 1);  // not a bomb: skipped
    ai->Shoot(0, 1);  // empty: skipped
    EXPECT_TRUE(shotTimes.empty());
    ai->Shoot(4, 1);
    // No frame has run since the call: the shot is raised, and the bomb leaves its cell, inside
    // Shoot itself, well before the strike.
    EXPECT_EQ(shotTimes.size(), 1u);
    EXPECT_EQ(Opponent(), ". . . . . H0");  // the bomb is used up
    // A strike lands about 1.3 s after its shot, so this wait ends just past it.
    h.StepSeconds(1.4f);
    EXPECT_EQ(Player(), ". H0x . . . .");
    EXPECT_EQ(Count("FightStart") + Count("FightEnd"), 0);
}

struct FindHomeCase {
    const char* name;
    std::vector<std::pair<int, T>> items;  // cell and type
    std::vector<int> ruined;
    // Exactly the cells that must turn up over many draws.
    std::set<int> results;
};
void PrintTo(const FindHomeCase& c, std::ostream* os) {
    *os << c.name;
}

class FindHome : public OpponentScenario, public ::testing::WithParamInterface<FindHomeCase> {};

TEST_P(FindHome, DrawsAnIntactItemButNeverTheLastOne) {
    for (const auto& [cell, type] : GetParam().items) Place(PlayerCell(cell), type);
    for (int cell : GetParam().ruined) Place(PlayerCell(cell), T::Home, true);
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(ai->FindHome());
    // Equality works both ways: a cell that should not be drawn fails the case, and so does an
    // expected one that never came up.
    EXPECT_EQ(seen, GetParam().results);
}

// Candidates count in cell order and the last is left out unless it is alone: intact items in 0, 2
// and 5 give 0 or 2, and those in 2 and 4 give 2. With no candidate the result is 0, so a 0 alone
// does not prove that cell 0 holds a target.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindHome,
    ::testing::Values(
        FindHomeCase{"NoItems", {}, {}, {0}}, FindHomeCase{"OneCandidate", {{3, T::Home}}, {}, {3}},
        FindHomeCase{"TwoCandidatesGiveTheFirst", {{1, T::Home}, {4, T::Home}}, {}, {1}},
        FindHomeCase{"ThreeCandidates", {{0, T::Home}, {2, T::Home}, {5, T::Home}}, {}, {0, 2}},
        FindHomeCase{"BombsAndToolsCount", {{1, T::Bomb}, {2, T::Tools}, {5, T::Home}}, {}, {1, 2}},
        FindHomeCase{"RuinsAreSkipped", {{2, T::Home}, {4, T::Home}}, {0, 1, 5}, {2}},
        FindHomeCase{"OnlyRuins", {}, {1, 3}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RepairCase {
    const char* name;
    int shotLevel;
    std::string after;  // cell 0: the home, cell 3: the opponent's tool
    int fixes;
    bool homeBurning;
};
void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.name;
}

class TryFix : public OpponentScenario, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(TryFix, TheFirstToolAnswersAHomesDestruction) {
    ai->CreateConsumable(T::Home, 0);
    ai->CreateConsumable(T::Tools, 3);
    // Only launches the shot. The ruin comes with the strike, and the repair follows from the
    // home's own DestroyEvent, with no call from the test.
    OpponentCell(0)->Destroy(GetParam().shotLevel);  // the player's shot
    h.StepSeconds(1.4f);
    EXPECT_EQ(Opponent(), GetParam().after);
    EXPECT_EQ(Count("FixConsumable"), GetParam().fixes);
    EXPECT_EQ(OpponentCell(0)->GetConsumable()->_isFired, GetParam().homeBurning);
}

// A tool that repairs is used up and raises FixConsumable; one that only puts out the fire stays
// in cell 3, raises nothing and leaves the home a ruin. Either way the home no longer burns at the
// end.
INSTANTIATE_TEST_SUITE_P(
    Shots, TryFix,
    ::testing::Values(RepairCase{"LevelZeroShotIsRepaired", 0, "H0 . . . . .", 1, false},
                      // The home burns when the tool arrives: the tool only puts the fire out.
                      RepairCase{"LevelOneShotIsOnlyExtinguished", 1, "H0x . . T0 . .", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentScenario, WithoutAToolARuinedHomeStaysRuined) {
    ai->CreateConsumable(T::Home, 0);
    // A bomb in place of the tool shows that another item is neither spent nor taken for a repair.
    ai->CreateConsumable(T::Bomb, 3);
    OpponentCell(0)->Destroy(0);
    h.StepSeconds(1.4f);
    EXPECT_EQ(Opponent(), "H0x . . B0 . .");
}

TEST_F(OpponentScenario, OnceEndedChangesNothingOnEitherGrid) {
    Place(PlayerCell(0), T::Home);
    ai->CreateConsumable(T::Bomb, 4);
    ai->CreateConsumable(T::Home, 2);
    ai->CreateConsumable(T::Home, 3);
    ai->CreateConsumable(T::Tools, 5);
    // Set only after the items are laid out, because from here on CreateConsumable refuses too.
    ai->Ended = true;

    ai->CreateConsumable(T::Bomb, 1);
    ai->Merge(2, 3);
    ai->Shoot(4, 0);
    OpponentCell(3)->Destroy(0);  // TryFix runs, but through Merge: the tool stays
    h.StepSeconds(1.4f);
    // Each call would have left its mark: a bomb in cell 1, H1 in cell 3, cell 4 emptied, the tool
    // gone from cell 5. The ruin in cell 3 shows that strikes on the cells themselves still land
    // after the end.
    EXPECT_EQ(Opponent(), ". . H0 H0x B0 T0");
    EXPECT_EQ(Player(), "H0 . . . . .");  // no shot reached it
}

TEST_F(OpponentScenario, IndicesOutsideItsGridsAreSkippedWithAWarning) {
    // The count is also the first index past the end.
    const int cells = static_cast<int>(OpponentCells().size());
    engine::testing::LogCapture log;
    // A valid call under the same capture: with three lines expected in all, it must log nothing.
    // Its bomb gives the merge and the shot below one good index each, so only the other index can
    // stop them.
    ai->CreateConsumable(T::Bomb, 2);
    ai->CreateConsumable(T::Home, cells);
    ai->Merge(-1, 2);
    ai->Shoot(2, cells);
    // The bomb is still there, so a shot with a bad target does not use it up.
    EXPECT_EQ(Opponent(), ". . B0 . . .");
    EXPECT_EQ(log.lines().size(), 3u);
    // The refused home had the same index, so it is the grid's name that ties this line to the
    // shot.
    EXPECT_TRUE(log.Contains("no cell " + std::to_string(cells) + " in the player's grid"));
}

}  // namespace
}  // namespace scenario
