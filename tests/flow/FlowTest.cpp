// The level flow end to end on a small scene: start on the first press, outcomes, the stored
// index, next level, replay, the random rotation past the end.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "tests/flow/MiniGame.h"

namespace {

using minigame::MiniGame;

// Writes the game's events into one list, so tests can check their order across both sources. The
// callbacks hold this object's address, so it must stay in place while events can be raised.
struct Recorder {
    std::vector<std::string> log;
    void Attach(MiniGame& g) {
        g.game->LevelStartEvent.Add([this](int i) { log.push_back("start " + std::to_string(i)); });
        g.game->LevelFailEvent.Add([this](int i) { log.push_back("fail " + std::to_string(i)); });
        g.game->LevelRestartEvent.Add(
            [this](int i) { log.push_back("restart " + std::to_string(i)); });
        g.game->LevelCompletedEvent.Add(
            [this](int i) { log.push_back("completed " + std::to_string(i)); });
        g.levelManager->LevelUpEvent.Add(
            [this](int i) { log.push_back("level up " + std::to_string(i)); });
    }
};

class FlowTest : public ::testing::Test {
  protected:
    MiniGame g;
    Recorder rec;
    // Attached before the first frame, so no event of the start is missed.
    void SetUp() override { rec.Attach(g); }
    // False for an empty reference too. It reads the object's own active flag, not those of its
    // parents.
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o && o->activeSelf(); }
};

TEST_F(FlowTest, FirstRunLoadsTheFirstEntryAndShowsLevelOneAndTheTutorialPanel) {
    g.h.Step();
    EXPECT_EQ(g.levelManager->CurrentLevelIndex(), 0);
    EXPECT_EQ(g.LoadedEntry(), 0);
    EXPECT_EQ(g.levelLabel->text(), "Lv. 1");
    EXPECT_TRUE(Shown(g.ui->_tutorialPanel));
    EXPECT_FALSE(g.game->IsGameStarted());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST(FlowStoredLevelTest, AStoredIndexIsLoadedAndShownOneBased) {
    // This test builds its own MiniGame because the stored index must be there before the first
    // frame.
    MiniGame g(4, minigame::StoredLevel(2));
    g.h.Step();
    EXPECT_EQ(g.LoadedEntry(), 2);
    EXPECT_EQ(g.levelLabel->text(), "Lv. 3");
}

TEST_F(FlowTest, TheGameStartsInTheFirstFrameAboveThirtyWithThePointerHeld) {
    // Held from the launch: not before frame 31, then at once.
    g.h.platform().SetPointer({100, 100}, true);
    // The pointer is held throughout, so the frame count is all that delays the start.
    g.h.Step(30);
    EXPECT_FALSE(g.game->IsGameStarted());
    g.h.Step();
    EXPECT_TRUE(g.game->IsGameStarted());
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 0"}));
    // It never fires again: a later press is only a press.
    g.h.Release({100, 100});
    g.h.Press({100, 100});
    EXPECT_EQ(rec.log.size(), 1u);
}

TEST_F(FlowTest, APressThatEndsBeforeFrameThirtyDoesNotStartTheGame) {
    g.h.Step(5);
    g.h.Press({100, 100});
    g.h.Release({100, 100});
    // Seven frames are over when the finger is up, and 40 more pass the threshold. An early press
    // is not remembered.
    g.h.Step(40);
    EXPECT_FALSE(g.game->IsGameStarted());
    EXPECT_TRUE(rec.log.empty());
}

// A win counts only in a started game: no panel, no stored index and no event come from this one.
TEST_F(FlowTest, AWinBeforeTheFirstPressIsIgnored) {
    g.h.Step(2);
    g.events->OnWin();
    EXPECT_FALSE(Shown(g.ui->_levelUpPanel));
    EXPECT_FALSE(g.h.prefs().HasKey("CurrentLevel"));
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(FlowTest, AWinStoresTheNextIndexShowsTheLevelUpPanelAndALaterLossChangesNothing) {
    g.StartByPress();
    g.events->OnWin();
    EXPECT_EQ(g.h.prefs().GetInt("CurrentLevel"), 1);
    // The store already names the next level while the running index stays on the one just won,
    // until the next level button is pressed.
    EXPECT_EQ(g.levelManager->CurrentLevelIndex(), 0);
    EXPECT_TRUE(Shown(g.ui->_levelUpPanel));
    EXPECT_FALSE(g.game->IsGameStarted());
    g.events->OnLoss();
    // Far longer than the delay of the game over panel, so a panel still on its way would have
    // appeared.
    g.h.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(g.ui->_gameOverPanel));
    // The level up event carries the index to come, 1, and the completed event the index just won,
    // 0.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 0", "level up 1", "completed 0"}));
}

TEST_F(FlowTest, TheNextLevelButtonLoadsTheNextEntryAndStartsItAtOnce) {
    g.StartByPress();
    g.events->OnWin();
    g.ui->OnNextLevelBtnClick();
    EXPECT_FALSE(Shown(g.ui->_levelUpPanel));
    // No new press is needed: the wait for one applies to the first start alone.
    EXPECT_TRUE(g.game->IsGameStarted());
    EXPECT_EQ(g.levelManager->CurrentLevelIndex(), 1);
    EXPECT_EQ(g.levelLabel->text(), "Lv. 2");
    g.h.Step();  // the old level goes at the end of the frame
    EXPECT_EQ(g.LoadedEntry(), 1);
    EXPECT_EQ(g.LevelsUnderContainer(), 1u);
    EXPECT_EQ(rec.log.back(), "start 1");
}

TEST_F(FlowTest, ALossShowsTheGameOverPanelAfterTheDelayKeepsTheStoreAndReplayRestarts) {
    g.StartByPress();
    g.events->OnLoss();
    EXPECT_FALSE(Shown(g.ui->_gameOverPanel));
    EXPECT_TRUE(Shown(g.ui->_creatingButtons));
    g.h.StepSeconds(0.08f);  // five frames of game time
    EXPECT_FALSE(Shown(g.ui->_gameOverPanel));
    // The panel opens between the two checks, so the delay is pinned to roughly 0.08 to 0.11 s.
    g.h.StepSeconds(0.03f);
    EXPECT_TRUE(Shown(g.ui->_gameOverPanel));
    EXPECT_FALSE(g.h.prefs().HasKey("CurrentLevel"));

    g.ui->OnReplayBtnClick();
    EXPECT_FALSE(Shown(g.ui->_gameOverPanel));
    EXPECT_TRUE(g.game->IsGameStarted());
    g.h.Step();
    EXPECT_EQ(g.LoadedEntry(), 0);
    EXPECT_EQ(g.LevelsUnderContainer(), 1u);
    // A replay raises the restart event first and then a normal start with the same index.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 0", "fail 0", "restart 0", "start 0"}));
}

TEST_F(FlowTest, TheProgressRelayMovesTheBarAtOnce) {
    g.h.Step();
    g.detector->TestProgressEvent();
    // Read without a Step in between, so the bar may not ease towards the value over several
    // frames.
    EXPECT_FLOAT_EQ(g.slider->value(), 0.5f);
}

TEST(FlowStoredLevelTest, PastTheEndEveryLoadDrawsAnotherEntryFromTwoOn) {
    // A fixed seed makes the draws the same in every run.
    engine::Random::InitState(3);
    MiniGame g(5, minigame::StoredLevel(5));
    Recorder rec;
    rec.Attach(g);
    g.StartByPress();
    int previous = g.LoadedEntry();
    EXPECT_GE(previous, 2);
    for (int round = 0; round < 12; ++round) {
        // Even rounds lose and odd rounds win, so both ways of loading a level are tried six
        // times.
        if (round % 2 == 0) {
            g.events->OnLoss();
            g.ui->OnReplayBtnClick();  // a replay of a random level draws again
        } else {
            g.events->OnWin();
            g.ui->OnNextLevelBtnClick();
        }
        // Lets the old level go before the loaded entry is read.
        g.h.Step();
        const int entry = g.LoadedEntry();
        EXPECT_GE(entry, 2);
        // Each draw must leave out the entry just played, whether the round was won or lost.
        EXPECT_NE(entry, previous);
        previous = entry;
    }
    // Only the six wins move the index: 5 + 6 = 11, shown as 12. The index keeps growing although
    // the entries are drawn at random.
    EXPECT_EQ(g.levelManager->CurrentLevelIndex(), 11);
    EXPECT_EQ(g.levelLabel->text(), "Lv. 12");
}

}  // namespace
