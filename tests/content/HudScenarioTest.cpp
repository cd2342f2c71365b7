// The HUD's rules on the main scene: the haptics and sound toggles from the stored choice, the
// fight controls and the panels.
#include <string>
#include <vector>

#include "board/EventManager.h"
#include "board/GameSound.h"
#include "economy/ConsumableUI.h"
#include "engine/services/Haptics.h"
#include "engine/services/Sound.h"
#include "engine/ui/Toggle.h"
#include "feedback/SoundManager.h"
#include "flow/LevelManager.h"
#include "tests/content/GameScenario.h"
#include "ui/UIController.h"

namespace scenario {
namespace {

// One row of the stored-choice tests: what the store holds before the scene is built, and the
// switch state expected from it.
struct StoredChoice {
    int stored;  // -1: nothing stored
    bool on;
};
// GoogleTest finds this through the argument's type, so it has to live in the same namespace as
// StoredChoice. It names the case in failure messages.
void PrintTo(const StoredChoice& c, std::ostream* os) {
    *os << "stored " << c.stored;
}
// Nothing stored counts as on. Otherwise only 1 does: the 7 shows that a nonzero value is not
// enough.
const StoredChoice kChoices[] = {{-1, true}, {1, true}, {0, false}, {7, false}};

// A scene built over the store holding `value` under `key` (nothing for -1). The switches are
// process-wide: each test leaves them on, as a run starts.
class ChoiceScenario : public GameScenario {
  protected:
    // The value goes to the base constructor because the store must be filled before the scene is
    // built. A negative value passes an empty list, leaving the key absent rather than holding -1.
    ChoiceScenario(const char* key, int value)
        : GameScenario(kFirstAuthored, {},
                       value < 0 ? std::vector<std::pair<std::string, int>>{}
                                 : std::vector<std::pair<std::string, int>>{{key, value}}) {}
    // Without this, a case that stores 0 would leave the switch off for whichever test runs next
    // in the process.
    ~ChoiceScenario() override {
        engine::Sound::SetEnabled(true);
        engine::Haptics::SetEnabled(true);
    }
    UIController& Ui() const { return *game.hud.ui; }
    // A null reference counts as hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

class HapticsChoice : public ChoiceScenario, public ::testing::WithParamInterface<StoredChoice> {
  protected:
    HapticsChoice() : ChoiceScenario("IsVibrationOn", GetParam().stored) {}
};

// No frame is stepped: building the scene alone must read the choice, set the toggle and write the
// result back.
TEST_P(HapticsChoice, SetsTheToggleAndIsWrittenBackAsOneOrZero) {
    const bool on = GetParam().on;
    EXPECT_EQ(game.hud.haptics->isOn(), on);
    EXPECT_EQ(Shown(Ui()._hapticOn), on);
    EXPECT_EQ(Shown(Ui()._hapticOff), !on);
    // The default of -1 tells a missing key from a stored 0. Afterwards the absent choice reads 1
    // and the 7 reads 0.
    EXPECT_EQ(h.prefs().GetInt("IsVibrationOn", -1), on ? 1 : 0);
    EXPECT_EQ(engine::Haptics::enabled(), on);
    EXPECT_TRUE(haptics.pulses().empty()) << "no pulse at start";
}

INSTANTIATE_TEST_SUITE_P(Stored, HapticsChoice, ::testing::ValuesIn(kChoices));

class SoundChoice : public ChoiceScenario, public ::testing::WithParamInterface<StoredChoice> {
  protected:
    SoundChoice() : ChoiceScenario(SoundManager::IsSoundOn, GetParam().stored) {}
};

TEST_P(SoundChoice, SetsTheToggleAndIsWrittenBackAsOneOrZero) {
    const bool on = GetParam().on;
    EXPECT_EQ(game.hud.sound->isOn(), on);
    EXPECT_EQ(Shown(Ui()._soundOn), on);
    EXPECT_EQ(Shown(Ui()._soundOff), !on);
    EXPECT_EQ(h.prefs().GetInt(SoundManager::IsSoundOn, -1), on ? 1 : 0);
    EXPECT_EQ(engine::Sound::enabled(), on);
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundChoice, ::testing::ValuesIn(kChoices));

class HapticsSwitchedOff : public ChoiceScenario {
  protected:
    HapticsSwitchedOff() : ChoiceScenario("IsVibrationOn", 0) {}
};

// The count stays at one after the second flip, so the pulse belongs to switching on and not to
// every change of the toggle.
TEST_F(HapticsSwitchedOff, FlippingStoresTheChoiceAndConfirmsOnlyWhenSwitchedOn) {
    h.Step();
    game.hud.haptics->SetIsOn(true);
    EXPECT_EQ(h.prefs().GetInt("IsVibrationOn"), 1);
    EXPECT_TRUE(Shown(Ui()._hapticOn));
    EXPECT_EQ(haptics.pulses().size(), 1u);
    h.Step();
    game.hud.haptics->SetIsOn(false);
    EXPECT_EQ(h.prefs().GetInt("IsVibrationOn"), 0);
    EXPECT_TRUE(Shown(Ui()._hapticOff));
    EXPECT_EQ(haptics.pulses().size(), 1u);
}

class SoundSwitchedOff : public ChoiceScenario {
  protected:
    SoundSwitchedOff() : ChoiceScenario(SoundManager::IsSoundOn, 0) {
        // The member heard is constructed before this body runs and its constructor enables sound,
        // so the switch has to be turned off again here to match the stored 0.
        engine::Sound::SetEnabled(false);  // as the scene left it before the recorder came
    }
    HeardSounds heard;
    // Counts just the button sound, so other sounds heard by the recorder do not disturb the test.
    int Clicks() const { return heard.sound.count(SoundIdOf(GameSound::ButtonPress)); }
};

TEST_F(SoundSwitchedOff, FlippingStoresTheChoiceAndClicksOnlyWhenSwitchedOn) {
    h.Step();
    game.hud.sound->SetIsOn(true);
    EXPECT_EQ(h.prefs().GetInt(SoundManager::IsSoundOn), 1);
    EXPECT_TRUE(Shown(Ui()._soundOn));
    EXPECT_EQ(Clicks(), 1);
    h.Step();
    game.hud.sound->SetIsOn(false);
    EXPECT_EQ(h.prefs().GetInt(SoundManager::IsSoundOn), 0);
    EXPECT_TRUE(Shown(Ui()._soundOff));
    EXPECT_EQ(Clicks(), 1);
}

class HudControls : public GameScenario {
  protected:
    // One frame is run first, so the tests start from a HUD that has been through a frame.
    HudControls() { h.Step(); }
    UIController& Ui() const { return *game.hud.ui; }
    EventManager& Hub() const { return *EventManager::Instance(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o->activeSelf(); }
};

TEST_F(HudControls, TheFightSwapsTheShopBarForTheEndFightZoneAndBack) {
    // The fight zone is shown and hidden by direct calls, while the shop bar and the end-fight
    // zone change places on the hub's events. The test therefore drives both.
    Ui().ShowFight();
    EXPECT_TRUE(Shown(Ui()._fight));
    Hub().OnFightStart();
    EXPECT_FALSE(Shown(Ui()._creatingButtons));
    EXPECT_TRUE(Shown(Ui()._endFight));
    Ui().HideFight();
    Hub().OnFightEnd();
    EXPECT_FALSE(Shown(Ui()._fight));
    EXPECT_TRUE(Shown(Ui()._creatingButtons));
    EXPECT_FALSE(Shown(Ui()._endFight));
}

TEST_F(HudControls, EitherPanelHidesTheOtherAndEndsTheFightControls) {
    // The fight is started and never ended, so the level-up panel itself has to bring the shop bar
    // back and remove the end-fight zone.
    Hub().OnFightStart();
    Ui().ShowLevelUp();
    EXPECT_TRUE(Shown(Ui()._levelUpPanel));
    EXPECT_TRUE(Shown(Ui()._creatingButtons));
    EXPECT_FALSE(Shown(Ui()._endFight));
    Ui().ShowGameOver();
    EXPECT_TRUE(Shown(Ui()._levelUpPanel));  // until the delay has passed
    // Just over the tenth of a second by which the game-over panel is delayed. The level-up panel
    // goes when the other appears, not when it is asked for.
    h.StepSeconds(0.12f);
    EXPECT_FALSE(Shown(Ui()._levelUpPanel));
    EXPECT_TRUE(Shown(Ui()._gameOverPanel));
    int clicks = 0;
    Ui().ReplayBtnClickedEvent.Add([&] {
        ++clicks;
        EXPECT_FALSE(Shown(Ui()._gameOverPanel));  // hidden before the event
    });
    Ui().OnReplayBtnClick();
    // Also proves that the listener ran, since the check inside it would otherwise be skipped
    // unnoticed.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudControls, ALevelLoadShowsTheShopButtonsATutorialHid) {
    // Stands in for a tutorial that has hidden the buttons. The load must show every one of them
    // again within the call, as no frame is stepped before the check.
    for (ConsumableUI* b : game.hud.shop) b->gameObject().SetActive(false);
    game.levels->LoadLevel(1);
    for (ConsumableUI* b : game.hud.shop) EXPECT_TRUE(b->gameObject().activeSelf());
}

}  // namespace
}  // namespace scenario
