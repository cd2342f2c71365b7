// Each authored level's script on its own level of the main scene: what it builds and when it
// shoots, counted from the first press.
#include <string>
#include <typeinfo>
#include <vector>

#include "board/Controllers.h"
#include "content/levels/LevelCatalogue.h"
#include "opponent/LevelScript.h"
#include "tests/content/OpponentScenario.h"
#include "tests/content/ScriptCases.h"

namespace scenario {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The rows follow the catalogue's authored entries (each test checks the script it finds).
size_t RowOf(const std::string& name) {
    for (size_t i = 0; i < kScripts.size(); ++i)
        if (name == kScripts[i].name) return i;
    return kScripts.size();
}
int EntryOf(const ScriptCase& row) {
    return content::kFirstAuthoredEntry + static_cast<int>(RowOf(row.name));
}

class ScriptedLevel : public OpponentScenario {
  protected:
    explicit ScriptedLevel(const ScriptCase& row) : OpponentScenario(EntryOf(row)), row_(row) {}

    // Whether the loaded level carries the row's script.
    bool CarriesTheRowsScript() {
        engine::Scene rows;  // never run: a script acts only in its updates
        row_.script(rows.CreateObject(row_.name));
        const auto scripts = h.scene().FindObjectsOfType<LevelScript>();
        const auto built = rows.FindObjectsOfType<LevelScript>();
        return scripts.size() == 1 && built.size() == 1 && typeid(*scripts[0]) == typeid(*built[0]);
    }
    // The first press; the script's clock starts with it.
    void Start() {
        StartGame();
        started_ = h.time();
    }
    float SinceStart() const { return h.time() - started_; }
    void RunUntil(float sinceStart) { h.StepSeconds(sinceStart - SinceStart()); }
    void ExpectShotsAt(const std::vector<float>& nominal) const {
        ASSERT_EQ(shotTimes.size(), nominal.size());
        for (size_t i = 0; i < shotTimes.size(); ++i)
            EXPECT_NEAR(shotTimes[i] - started_, nominal[i], kFrame + 1e-4f) << "shot " << i;
    }
    // Without the opponent's account on the accounts the loss check never ends the opponent:
    // the script runs its whole timetable.
    static void KeepTheOpponentPlaying() { Controllers::Instance()->_opponent = nullptr; }

  private:
    const ScriptCase& row_;
    float started_ = 0;
};

class LevelScriptTimetable : public ScriptedLevel,
                             public ::testing::WithParamInterface<ScriptCase> {
  protected:
    LevelScriptTimetable() : ScriptedLevel(GetParam()) {}
};

// The player keeps a home in cell 0: once ruined it is no target, FindHome then gives 0 all
// the same, and a ruin still in its cell shows every later shot.
TEST_P(LevelScriptTimetable, BuildsItsGridThenShootsOnItsTimetable) {
    ASSERT_TRUE(CarriesTheRowsScript());
    KeepTheOpponentPlaying();
    Place(PlayerCell(0), ConsumableType::Home);
    Start();

    RunUntil(GetParam().setUpEnd);
    EXPECT_EQ(Opponent(), GetParam().afterSetUp);
    RunUntil(GetParam().until);
    ExpectShotsAt(GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScriptTimetable, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

const ScriptCase& Level1() {
    return kScripts.at(RowOf("Level1"));
}

class LevelOne : public ScriptedLevel {
  protected:
    LevelOne() : ScriptedLevel(Level1()) {}
};

TEST_F(LevelOne, StartsBuildingOnTheFirstPress) {
    ASSERT_TRUE(CarriesTheRowsScript());
    Start();
    RunUntil(0.1f);
    EXPECT_EQ(Opponent(), ". . . H0 . .");
}

TEST_F(LevelOne, AfterTheLevelIsDecidedTheScriptChangesNothing) {
    Place(PlayerCell(2), ConsumableType::Home);
    Start();
    RunUntil(8);  // shot at 6.3, strike at 7.6: the player has lost
    ASSERT_EQ(Count("Loss"), 1);
    EXPECT_TRUE(ai->Ended);
    const std::string decided = Opponent();
    RunUntil(18);
    EXPECT_EQ(Opponent(), decided);
    EXPECT_EQ(shotTimes.size(), 1u);
}

struct StrikeCase {
    const char* name;
    int level;  // of the player's bomb on the opponent's bomb cell
    std::vector<float> shots;
};
void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << c.name;
}

class StruckBombCell : public ScriptedLevel, public ::testing::WithParamInterface<StrikeCase> {
  protected:
    StruckBombCell() : ScriptedLevel(Level1()) {}
};

// Level 1 creates its bomb at 6.1 s and fires it at 6.3 s. A player's shot fired at 4.9 s
// strikes cell 4 at 6.2 s: the bomb is gone, that shot is skipped and the cycle goes on; a
// burning cell (level 1) also refuses the next bomb at 10.3 s, so the shot at 10.5 s is
// skipped too.
TEST_P(StruckBombCell, SkipsTheShotsWhoseBombIsMissingAndGoesOn) {
    KeepTheOpponentPlaying();
    Place(PlayerCell(0), ConsumableType::Home);
    Start();
    RunUntil(4.9f);
    OpponentCell(4)->Destroy(GetParam().level);
    RunUntil(16);
    ExpectShotsAt(GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Strikes, StruckBombCell,
                         ::testing::Values(StrikeCase{"LevelZero", 0, {10.5f, 14.7f}},
                                           StrikeCase{"LevelOneBurnsTheCell", 1, {14.7f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
