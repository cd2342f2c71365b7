#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "opponent/Level0AI.h"
#include "opponent/Level1AI.h"
#include "opponent/Level2AI.h"
#include "opponent/Level3AI.h"
#include "opponent/Level4AI.h"
#include "opponent/Level5AI.h"
#include "opponent/Level6AI.h"
#include "opponent/Level7AI.h"
#include "opponent/Level8AI.h"
#include "opponent/Level9AI.h"
#include "tests/opponent/OpponentWorld.h"

namespace opponent_testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class Script>
std::function<void(engine::SceneObject&)> With() {
    return [](engine::SceneObject& o) { o.AddComponent<Script>(); };
}

struct ScriptCase {
    const char* name;
    std::function<void(engine::SceneObject&)> script;
    // The opponent's grid once the set-up is over, just before the first cycle's bomb.
    float setUpEnd;
    std::string afterSetUp;
    // Nominal shot times from the level's first frame, up to `until`.
    std::vector<float> shots;
    float until;
};
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<ScriptCase> kScripts{
    {"Level0", With<Level0AI>(), 18.5f, ". H0 . H1 B0 .", {23.0f}, 60},
    {"Level1", With<Level1AI>(), 6.0f, ". . . H0 . H0", {6.3f, 10.5f, 14.7f}, 16},
    {"Level2", With<Level2AI>(), 8.0f, ". . . H1 . .", {8.3f, 12.5f, 16.7f}, 18},
    {"Level3", With<Level3AI>(), 5.5f, ". H0 H0 . . T0", {5.8f, 9.5f, 13.2f}, 14},
    {"Level4", With<Level4AI>(), 9.5f, "H0 H1 . . . .", {9.8f, 13.5f, 17.2f}, 18},
    {"Level5", With<Level5AI>(), 7.5f, "H0 T0 H0 T0 . .", {7.8f, 11.5f, 15.2f}, 16},
    {"Level6", With<Level6AI>(), 7.5f, "H0 H0 H0 H0 . .", {7.8f, 12.5f, 18.2f, 24.9f, 32.6f}, 33},
    {"Level7", With<Level7AI>(), 7.5f, ". H0 T0 H0 B0 .", {7.8f, 12.5f, 18.2f, 24.9f}, 25},
    {"Level8", With<Level8AI>(), 9.0f, "H0 H0 H0 T0 . .", {4.1f, 9.3f, 13.5f, 18.7f, 24.9f}, 25},
    {"Level9", With<Level9AI>(), 9.0f, "T0 H0 H0 H0 . H0", {9.3f, 13.5f, 18.7f, 24.9f}, 25},
};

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
