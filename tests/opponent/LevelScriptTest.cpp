#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/opponent/OpponentWorld.h"
#include "tests/opponent/ScriptCases.h"

namespace opponent_testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LevelScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// The player keeps a home in cell 0: once ruined it is no target, FindHome then gives 0 all
// the same, and a ruin still in its cell shows every later shot. Without an opponent account
// the loss check never ends the opponent.
TEST_P(LevelScriptTest, BuildsItsGridThenShootsOnItsTimetable) {
    OpponentWorld w(WorldOptions{.opponentAccount = false, .opponentRoot = GetParam().script});
    w.Place(w.playerCells[0], ConsumableType::Home);

    w.h.StepSeconds(GetParam().setUpEnd);
    EXPECT_EQ(w.Opponent(), GetParam().afterSetUp);

    w.h.StepSeconds(GetParam().until - w.h.time());
    ASSERT_EQ(w.shotTimes.size(), GetParam().shots.size());
    for (size_t i = 0; i < w.shotTimes.size(); ++i)
        EXPECT_NEAR(w.shotTimes[i], GetParam().shots[i], kFrame + 1e-4f) << "shot " << i;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelScript, StartsBuildingOnTheLevelsFirstFrame) {
    OpponentWorld w(WorldOptions{.opponentRoot = With<Level1AI>()});
    w.h.StepSeconds(0.1f);
    EXPECT_EQ(w.Opponent(), ". . . H0 . .");
}

TEST(LevelScript, AfterTheLevelIsDecidedTheScriptChangesNothing) {
    OpponentWorld w(WorldOptions{.opponentRoot = With<Level1AI>()});
    w.Place(w.playerCells[2], ConsumableType::Home);
    w.h.StepSeconds(8);  // shot at 6.3, strike at 7.6: the player has lost
    ASSERT_EQ(w.losses, 1);
    EXPECT_TRUE(w.ai->Ended);
    const std::string decided = w.Opponent();
    w.h.StepSeconds(10);
    EXPECT_EQ(w.Opponent(), decided);
    EXPECT_EQ(w.shotTimes.size(), 1u);
}

struct StrikeCase {
    const char* name;
    int level;  // of the player's bomb on the opponent's bomb cell
    std::vector<float> shots;
};
void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << c.name;
}

class StruckBombCellTest : public ::testing::TestWithParam<StrikeCase> {};

// Level 1 creates its bomb at 6.1 s and fires it at 6.3 s. A player's shot fired at 4.9 s
// strikes cell 4 at 6.2 s: the bomb is gone, that shot is skipped and the cycle goes on; a
// burning cell (level 1) also refuses the next bomb at 10.3 s, so the shot at 10.5 s is
// skipped too.
TEST_P(StruckBombCellTest, SkipsTheShotsWhoseBombIsMissingAndGoesOn) {
    OpponentWorld w(WorldOptions{.opponentAccount = false, .opponentRoot = With<Level1AI>()});
    w.Place(w.playerCells[0], ConsumableType::Home);
    w.h.StepSeconds(4.9f);
    w.opponentCells[4]->Destroy(GetParam().level);
    w.h.StepSeconds(16 - w.h.time());
    ASSERT_EQ(w.shotTimes.size(), GetParam().shots.size());
    for (size_t i = 0; i < w.shotTimes.size(); ++i)
        EXPECT_NEAR(w.shotTimes[i], GetParam().shots[i], kFrame + 1e-4f) << "shot " << i;
}

INSTANTIATE_TEST_SUITE_P(Strikes, StruckBombCellTest,
                         ::testing::Values(StrikeCase{"LevelZero", 0, {10.5f, 14.7f}},
                                           StrikeCase{"LevelOneBurnsTheCell", 1, {14.7f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace opponent_testing
