/*
 * Checks how the opponent acts on its own grid and the player's, by comparing the grids as short
 * strings such as ". . H0 T0 . ." and by counting the hub's events. Each test builds its own
 * OpponentWorld. The scenarios then fill cells through ai->CreateConsumable or the world's Place,
 * call the opponent's methods or destroy a cell directly, and step frames where an effect lands
 * later. Merge, FindHome and the answer to a destroyed home run from case tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/opponent/OpponentWorld.h"

namespace opponent_testing {
namespace {

using T = ConsumableType;

TEST(OpponentAI, FindsTheCellsOfItsOwnGridInHierarchyOrder) {
    OpponentWorld w;
    ASSERT_EQ(w.ai->Grid.size(), w.opponentCells.size());
    // The order matters to the other tests, which pass an index to the opponent and then look up
    // the same index in opponentCells.
    for (size_t i = 0; i < w.opponentCells.size(); ++i)
        EXPECT_EQ(w.ai->Grid[i].get(), w.opponentCells[i]);
    EXPECT_EQ(OpponentAI::Instance(), w.ai);
}

TEST(OpponentAI, BuildsForFreeWithoutActivatingAndTagsItsHomes) {
    OpponentWorld w;
    const int balance = w.opponentAccount->GetCoinCount();
    w.ai->CreateConsumable(T::Home, 2);
    w.ai->CreateConsumable(T::Tools, 3);
    w.ai->CreateConsumable(T::Bomb, 3);  // occupied: refused
    EXPECT_EQ(w.Opponent(), ". . H0 T0 . .");
    Consumable* home = w.opponentCells[2]->GetConsumable();
    EXPECT_FALSE(home->_isActive);
    EXPECT_EQ(home->Pos, 2);
    EXPECT_TRUE(home->DestroyEvent.HasListeners());  // asks for its own repair
    // Three times the _generatingTime of 1.0 that the world gives its homes, so the unchanged
    // balance does not come from too short a wait.
    w.h.StepSeconds(3);
    EXPECT_EQ(w.opponentAccount->GetCoinCount(), balance);
    EXPECT_EQ(w.buys, 0);
}

struct MergeCase {
    const char* name;
    // Entry 0 fills cell 2 and entry 1 fills cell 3, so a case needs both.
    std::vector<std::pair<T, bool>> cells2and3;  // type and ruined, Null for an empty cell
    std::string after;
    int merges;
    int fixes;
};
void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class OpponentMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(OpponentMergeTest, MergesTheFirstCellIntoTheSecond) {
    OpponentWorld w;
    for (int i = 0; i < 2; ++i) {
        const auto [type, ruined] = GetParam().cells2and3[static_cast<size_t>(i)];
        // Place marks a ruin by setting its flag, not by calling Destroy, so no shot comes before
        // the Merge under test.
        if (type != T::Null) w.Place(w.opponentCells[static_cast<size_t>(2 + i)], type, ruined);
    }
    w.ai->Merge(2, 3);
    w.h.Step();  // the merged-away item's object goes at the end of the frame
    EXPECT_EQ(w.Opponent(), GetParam().after);
    EXPECT_EQ(w.merges, GetParam().merges);
    EXPECT_EQ(w.fixes, GetParam().fixes);
}

// Two level 0 homes become one level 1 home in cell 3 and raise one merge event. A tool put on a
// ruin is used up too, but that counts as a fix and the home comes back at level 0. A refused pair
// leaves both cells as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpponentMergeTest,
    ::testing::Values(
        MergeCase{"TwoHomes", {{T::Home, false}, {T::Home, false}}, ". . . H1 . .", 1, 0},
        MergeCase{"HomeOntoBomb", {{T::Home, false}, {T::Bomb, false}}, ". . H0 B0 . .", 0, 0},
        MergeCase{"HomeOntoRuin", {{T::Home, false}, {T::Home, true}}, ". . H0 H0x . .", 0, 0},
        MergeCase{"ToolsOntoRuin", {{T::Tools, false}, {T::Home, true}}, ". . . H0 . .", 0, 1},
        MergeCase{"RuinOntoHome", {{T::Home, true}, {T::Home, false}}, ". . H0x H0 . .", 0, 0},
        MergeCase{"EmptyFirstCell", {{T::Null, false}, {T::Home, false}}, ". . . H0 . .", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpponentAI, ShootsItsBombAtThePlayersCellWithoutAFight) {
    OpponentWorld w;
    w.Place(w.playerCells[1], T::Home);
    w.ai->CreateConsumable(T::Bomb, 4);
    w.ai->CreateConsumable(T::Home, 5);
    w.ai->Shoot(5, 1);  // not a bomb: skipped
    w.ai->Shoot(0, 1);  // empty: skipped
    EXPECT_TRUE(w.shotTimes.empty());
    w.ai->Shoot(4, 1);
    EXPECT_EQ(w.shotTimes.size(), 1u);
    EXPECT_EQ(w.Opponent(), ". . . . . H0");  // the bomb is used up
    // The event and the emptied cell are checked right after the call; the hit on the player's
    // home is read only after this wait.
    w.h.StepSeconds(1.4f);
    EXPECT_EQ(w.Player(), ". H0x . . . .");
    EXPECT_EQ(w.fights, 0);
}

struct FindHomeCase {
    const char* name;
    std::vector<std::pair<int, T>> items;  // cell and type
    std::vector<int> ruined;
    std::set<int> results;
};
void PrintTo(const FindHomeCase& c, std::ostream* os) {
    *os << c.name;
}

class FindHomeTest : public ::testing::TestWithParam<FindHomeCase> {};

TEST_P(FindHomeTest, DrawsAnIntactItemButNeverTheLastOne) {
    OpponentWorld w;
    for (const auto& [cell, type] : GetParam().items)
        w.Place(w.playerCells[static_cast<size_t>(cell)], type);
    for (int cell : GetParam().ruined)
        w.Place(w.playerCells[static_cast<size_t>(cell)], T::Home, true);
    // The fixed seed makes the 200 draws repeatable. Comparing whole sets catches both an
    // unexpected cell and an expected one that is not drawn.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(w.ai->FindHome());
    EXPECT_EQ(seen, GetParam().results);
}

// The item left out is the last intact one in grid order, not the last cell: items at 0, 2 and 5
// give 0 or 2, and items at 2 and 4 with a ruin at 5 give 2. A sole candidate is still returned.
// With no candidate the result is 0, which looks the same as a hit on cell 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindHomeTest,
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

class TryFixTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(TryFixTest, TheFirstToolAnswersAHomesDestruction) {
    OpponentWorld w;
    w.ai->CreateConsumable(T::Home, 0);
    w.ai->CreateConsumable(T::Tools, 3);
    w.opponentCells[0]->Destroy(GetParam().shotLevel);  // the player's shot
    w.h.StepSeconds(1.4f);
    EXPECT_EQ(w.Opponent(), GetParam().after);
    EXPECT_EQ(w.fixes, GetParam().fixes);
    EXPECT_EQ(w.opponentCells[0]->GetConsumable()->_isFired, GetParam().homeBurning);
}

// A repair uses up the tool and raises FixConsumable. Extinguishing does neither, so it shows only
// in _isFired being false while the home is still a ruin.
INSTANTIATE_TEST_SUITE_P(
    Shots, TryFixTest,
    ::testing::Values(RepairCase{"LevelZeroShotIsRepaired", 0, "H0 . . . . .", 1, false},
                      // The home burns when the tool arrives: the tool only puts the fire out.
                      RepairCase{"LevelOneShotIsOnlyExtinguished", 1, "H0x . . T0 . .", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpponentAI, WithoutAToolARuinedHomeStaysRuined) {
    OpponentWorld w;
    w.ai->CreateConsumable(T::Home, 0);
    w.ai->CreateConsumable(T::Bomb, 3);
    w.opponentCells[0]->Destroy(0);
    w.h.StepSeconds(1.4f);
    EXPECT_EQ(w.Opponent(), "H0x . . B0 . .");
}

TEST(OpponentAI, OnceEndedChangesNothingOnEitherGrid) {
    OpponentWorld w;
    w.Place(w.playerCells[0], T::Home);
    w.ai->CreateConsumable(T::Bomb, 4);
    w.ai->CreateConsumable(T::Home, 2);
    w.ai->CreateConsumable(T::Home, 3);
    w.ai->CreateConsumable(T::Tools, 5);
    w.ai->Ended = true;

    // Cell 1 is empty, cells 2 and 3 hold matching homes and the bomb has a home to hit, so Ended
    // is the one reason left for these calls to do nothing.
    w.ai->CreateConsumable(T::Bomb, 1);
    w.ai->Merge(2, 3);
    w.ai->Shoot(4, 0);
    w.opponentCells[3]->Destroy(0);  // TryFix runs, but through Merge: the tool stays
    w.h.StepSeconds(1.4f);
    EXPECT_EQ(w.Opponent(), ". . H0 H0x B0 T0");
    EXPECT_EQ(w.Player(), "H0 . . . . .");  // no shot reached it
}

TEST(OpponentAI, IndicesOutsideItsGridsAreSkippedWithAWarning) {
    OpponentWorld w(WorldOptions{.playerCells = 2, .opponentCells = 3});
    engine::testing::LogCapture log;
    // Index 2 is the last valid cell of three, so this call succeeds silently. The next three
    // calls each log one warning, and the bomb survives the shot at the missing cell.
    w.ai->CreateConsumable(T::Bomb, 2);
    w.ai->CreateConsumable(T::Home, 3);
    w.ai->Merge(-1, 2);
    w.ai->Shoot(2, 5);
    EXPECT_EQ(w.Opponent(), ". . B0");
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.Contains("no cell 5 in the player's grid"));
}

}  // namespace
}  // namespace opponent_testing
