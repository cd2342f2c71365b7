// The level flow end to end on the main scene: start on the first press, outcomes, the stored
// index, next level, replay, the random rotation past the end.
#include <string>
#include <vector>

#include "board/EventManager.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "flow/GameManager.h"
#include "flow/LevelCompleteDetector.h"
#include "flow/LevelLoader.h"
#include "flow/LevelManager.h"
#include "tests/content/GameScenario.h"
#include "ui/LevelProgressController.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/UIController.h"

namespace scenario {
namespace {

// The flow's events in order: "start 2", "level up 3", "completed 2".
struct Recorder {
    // Filled by the listeners that Attach adds. They hold this recorder's address, so it must stay
    // in place while the events can fire.
    std::vector<std::string> log;
    void Attach(const content::MainScene& game) {
        // Each listener keeps just the pointer to its prefix, which works because the prefixes are
        // string literals. The index the event carries is appended, so a start of level 2 logs
        // "start 2".
        const auto note = [this](const char* what) {
            return [this, what](int i) { log.push_back(what + std::to_string(i)); };
        };
        game.game->LevelStartEvent.Add(note("start "));
        game.game->LevelFailEvent.Add(note("fail "));
        game.game->LevelRestartEvent.Add(note("restart "));
        game.game->LevelCompletedEvent.Add(note("completed "));
        // This event carries the index being moved to, while the completed event carries the one
        // just won: a win on 2 logs 3 here and 2 there.
        game.levels->LevelUpEvent.Add(note("level up "));
    }
};

class FlowScenario : public GameScenario {
  protected:
    // The base constructor has already built the scene and filled game when this body runs, so the
    // recorder hears everything from the first frame on.
    explicit FlowScenario(int level = kFirstAuthored) : GameScenario(level) { rec.Attach(game); }

    // Raising OnWin or OnLoss here decides a level without playing out a fight.
    EventManager& Hub() const { return *EventManager::Instance(); }
    UIController& Ui() const { return *game.hud.ui; }
    // The catalogue entry on the board, as opposed to the level manager's index: past the end of
    // the catalogue the index keeps counting while the entry is drawn at random.
    int Entry() const { return At("level.entry").get<int>(); }
    bool Shown(const char* panel) const { return At(std::string("hud.") + panel).get<bool>(); }
    // The level objects under the loader's container, the one being unloaded included.
    size_t LoadedLevels() {
        const auto loaders = h.scene().FindObjectsOfType<LevelLoader>();
        return loaders.empty() ? 0 : loaders.front()->_levelContainer->children().size();
    }
    // Settle waits 0.8 s, 48 frames at 60 per second. Without it the tap would end before the
    // thirtieth frame and start nothing.
    void StartByPress() {
        Settle();
        StartGame();
    }

    Recorder rec;
};

class FirstRunFlow : public FlowScenario {
  protected:
    FirstRunFlow() : FlowScenario(kFirstRun) {}
};

TEST_F(FirstRunFlow, LoadsTheFirstEntryAndShowsLevelOneAndTheTutorialPanel) {
    h.Step();
    EXPECT_EQ(game.levels->CurrentLevelIndex(), 0);
    EXPECT_EQ(Entry(), 0);
    EXPECT_EQ(At("level.label"), "Lv. 1");
    EXPECT_TRUE(Shown("tutorialPanel"));
    EXPECT_FALSE(game.game->IsGameStarted());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(FlowScenario, AStoredIndexIsLoadedAndShownOneBased) {
    h.Step();
    // The index 2 is used unchanged as the entry, and only the label adds one.
    EXPECT_EQ(Entry(), kFirstAuthored);
    EXPECT_EQ(At("level.label"), "Lv. 3");
}

TEST_F(FlowScenario, TheGameStartsInTheFirstFrameAboveThirtyWithThePointerHeld) {
    // Held from the launch, off the board: not before frame 31, then at once.
    const engine::Vector2 offBoard{20, 560};
    // The pointer is down before the first frame is stepped, so the frames counted below are the
    // game's own from launch.
    h.platform().SetPointer(offBoard, true);
    h.Step(30);
    EXPECT_FALSE(game.game->IsGameStarted());
    h.Step();
    EXPECT_TRUE(game.game->IsGameStarted());
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 2"}));
    // It never fires again: a later press is only a press.
    h.Release(offBoard);
    h.Press(offBoard);
    EXPECT_EQ(rec.log.size(), 1u);
}

TEST_F(FlowScenario, APressThatEndsBeforeFrameThirtyDoesNotStartTheGame) {
    // The tap is over well before frame 30 and nothing is held during the 40 frames that follow.
    // Passing the threshold is not enough: the pointer must be down then.
    h.Step(5);
    StartGame();
    h.Step(40);
    EXPECT_FALSE(game.game->IsGameStarted());
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(FlowScenario, AWinBeforeTheFirstPressIsIgnored) {
    h.Step(2);
    Hub().OnWin();
    EXPECT_FALSE(Shown("levelUp"));
    EXPECT_EQ(h.prefs().GetInt("CurrentLevel"), kFirstAuthored);
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(FlowScenario, AWinStoresTheNextIndexShowsTheLevelUpPanelAndALaterLossChangesNothing) {
    StartByPress();
    Hub().OnWin();
    EXPECT_EQ(h.prefs().GetInt("CurrentLevel"), kFirstAuthored + 1);
    // The store already holds 3 while the running index stays 2 until the next button is clicked.
    EXPECT_EQ(game.levels->CurrentLevelIndex(), kFirstAuthored);
    EXPECT_TRUE(Shown("levelUp"));
    EXPECT_FALSE(game.game->IsGameStarted());
    Hub().OnLoss();
    // Half a second is well past the tenth after which a loss would show its panel, so a loss that
    // was wrongly accepted would be visible by now.
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Shown("gameOver"));
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 2", "level up 3", "completed 2"}));
}

TEST_F(FlowScenario, TheNextLevelButtonLoadsTheNextEntryAndStartsItAtOnce) {
    StartByPress();
    Hub().OnWin();
    Ui().OnNextLevelBtnClick();
    EXPECT_FALSE(Shown("levelUp"));
    EXPECT_TRUE(game.game->IsGameStarted());
    EXPECT_EQ(game.levels->CurrentLevelIndex(), kFirstAuthored + 1);
    EXPECT_EQ(At("level.label"), "Lv. 4");
    h.Step();  // the old level goes at the end of the frame
    EXPECT_EQ(Entry(), kFirstAuthored + 1);
    EXPECT_EQ(LoadedLevels(), 1u);
    EXPECT_EQ(rec.log.back(), "start 3");
}

TEST_F(FlowScenario, ALossShowsTheGameOverPanelAfterTheDelayKeepsTheStoreAndReplayRestarts) {
    StartByPress();
    Hub().OnLoss();
    EXPECT_FALSE(Shown("gameOver"));
    EXPECT_TRUE(Shown("shopBar"));
    h.StepSeconds(0.08f);  // five frames of game time
    EXPECT_FALSE(Shown("gameOver"));
    // This brings the wait to 0.11 s, just past the panel's delay of a tenth.
    h.StepSeconds(0.03f);
    EXPECT_TRUE(Shown("gameOver"));
    EXPECT_EQ(h.prefs().GetInt("CurrentLevel"), kFirstAuthored);

    Ui().OnReplayBtnClick();
    EXPECT_FALSE(Shown("gameOver"));
    EXPECT_TRUE(game.game->IsGameStarted());
    h.Step();
    EXPECT_EQ(Entry(), kFirstAuthored);
    EXPECT_EQ(LoadedLevels(), 1u);
    // A replay logs both a restart and a fresh start with the same index. No "level up" appears,
    // which agrees with the unchanged store.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start 2", "fail 2", "restart 2", "start 2"}));
}

TEST_F(FlowScenario, TheProgressRelayMovesTheBarAtOnce) {
    h.Step();
    // No frame is stepped before the slider is read, so the value has to arrive within the call.
    LevelCompleteDetector::Instance()->TestProgressEvent();
    EXPECT_FLOAT_EQ(
        Ui()._levelProgressController->_defaultProgressController->_levelSlider->value(), 0.5f);
}

class PastTheEndFlow : public FlowScenario {
  protected:
    // The catalogue's size is one past its last index, so no entry matches and the loader has to
    // draw one.
    PastTheEndFlow() : FlowScenario(content::kCatalogueSize) {}
};

TEST_F(PastTheEndFlow, EveryLoadDrawsAnotherAuthoredEntry) {
    // The fixed seed makes the run of draws repeatable. Seeding after the first frame would leave
    // the first draw outside it.
    engine::Random::InitState(3);  // before the first frame's load
    StartByPress();
    int previous = Entry();
    EXPECT_GE(previous, content::kFirstAuthoredEntry);
    // Even rounds lose and replay, odd rounds win and move on. Both must draw an entry that
    // differs from the one before, but only the six wins advance the index.
    for (int round = 0; round < 12; ++round) {
        if (round % 2 == 0) {
            Hub().OnLoss();
            Ui().OnReplayBtnClick();  // a replay of a random level draws again
        } else {
            Hub().OnWin();
            Ui().OnNextLevelBtnClick();
        }
        h.Step();
        const int entry = Entry();
        EXPECT_GE(entry, content::kFirstAuthoredEntry);
        EXPECT_NE(entry, previous);
        previous = entry;
    }
    // Six wins past the stored index; the label counts from one.
    EXPECT_EQ(game.levels->CurrentLevelIndex(), content::kCatalogueSize + 6);
    EXPECT_EQ(At("level.label"), "Lv. " + std::to_string(content::kCatalogueSize + 7));
}

}  // namespace
}  // namespace scenario
