// The pause: it stops the game's clock and everything that runs on it, its panel's buttons,
// and the keys and focus that open it.
#include "content/hud/HudKit.h"
#include "engine/core/Input.h"
#include "engine/services/Sound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

class Pause : public GameScenario {
  protected:
    explicit Pause(const content::DeviceOffers& offers = {})
        : GameScenario(kFirstAuthored, offers) {}
    // Frames, not a wait: game time does not move while paused.
    void Frames(int n) { h.Step(n); }
    double Time() const { return At("time").get<double>(); }
    void Escape() {
        h.platform().SetKey(engine::Key::Escape, true);
        h.Step();
        h.platform().SetKey(engine::Key::Escape, false);
        h.Step();
    }
};

TEST_F(Pause, StopsIncomeTheScriptAndWarningsUntilResumed) {
    Settle();
    Do(R"({"tap": "button:pause"})");
    EXPECT_EQ(At("hud.paused"), true);
    const double time = Time();
    const int purse = Purse();
    const json opponent = At("opponent");
    Frames(60 * 30);  // half a minute: the opponent's first home (1 s) and shot (23 s) would come
    EXPECT_EQ(Time(), time);
    EXPECT_EQ(Purse(), purse);
    EXPECT_EQ(At("opponent"), opponent);
    // The panel keeps presses off the board: a drag of the home moves nothing.
    Drag("cell:player:1", "cell:player:5");
    EXPECT_EQ(At("player.1.item.type"), "Home");

    EXPECT_TRUE(engine::Sound::held());
    Do(R"({"tap": "button:resume"})");
    EXPECT_EQ(At("hud.paused"), false);
    EXPECT_FALSE(engine::Sound::held());
    Wait(3);
    EXPECT_GT(Time(), time + 2.9);
    EXPECT_GT(Purse(), purse);                      // the home pays again
    EXPECT_EQ(At("opponent.3.item.type"), "Home");  // the script went on
}

TEST_F(Pause, RestartLevelReplaysTheLevelWithTheClockRunning) {
    Settle();
    Drag("shop:Tools", "cell:player:0");
    ASSERT_EQ(At("player.0.item.type"), "Tools");
    Do(R"({"tap": "button:pause"})");
    Do(R"({"tap": "ui:RestartButton"})");
    Frames(2);
    EXPECT_EQ(At("hud.paused"), false);
    EXPECT_EQ(At("player.0.item"), nullptr);
    EXPECT_EQ(At("level.index"), 2);
    EXPECT_EQ(At("level.started"), true);
    const double time = Time();
    Wait(1);
    EXPECT_GT(Time(), time);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"started Level_2", "started Level_2"}));
}

TEST_F(Pause, ThePanelsSwitchIsTheHapticsToggle) {
    Settle();
    Do(R"({"tap": "button:pause"})");
    Do(R"({"tap": "ui:HapticsSwitch"})");
    EXPECT_EQ(At("hud.hapticsOn"), false);
    EXPECT_EQ(At("prefs.IsVibrationOn"), 0);
    Do(R"({"tap": "ui:HapticsSwitch"})");
    EXPECT_EQ(At("hud.hapticsOn"), true);
    EXPECT_EQ(At("prefs.IsVibrationOn"), 1);
    EXPECT_EQ(haptics.pulses().size(), 1u);  // the confirmation, once haptics are on again
    // Flipped on the HUD while paused: the panel shows the new state the next time it opens.
    Do(R"({"tap": "button:resume"})");
    Do(R"({"tap": "toggle:haptics"})");
    Do(R"({"tap": "button:pause"})");
    EXPECT_EQ(h.scene().FindObject("HapticsSwitch")->GetComponent<engine::Toggle>()->isOn(), false);
}

TEST_F(Pause, ThePanelsSoundSwitchIsTheSoundToggleAndItsMusicSwitchIsStoredWithTheSoundOn) {
    Settle();
    const auto music = [&] {
        return h.scene().FindObject("MusicSwitch")->GetComponent<engine::Toggle>();
    };
    Do(R"({"tap": "button:pause"})");
    EXPECT_EQ(At("prefs.IsMusicOn"), nullptr) << "music stays unset until chosen";
    Do(R"({"tap": "ui:MusicSwitch"})");
    EXPECT_EQ(At("prefs.IsMusicOn"), 1);
    Do(R"({"tap": "ui:SoundSwitch"})");
    EXPECT_EQ(At("hud.soundOn"), false);
    EXPECT_EQ(At("prefs.IsSoundOn"), 0);
    // Without sound there is no music: the switch shows off and a tap leaves the choice alone.
    EXPECT_FALSE(music()->isOn());
    Do(R"({"tap": "ui:MusicSwitch"})");
    Do(R"({"tap": "ui:MusicSwitch"})");
    EXPECT_FALSE(music()->isOn());
    EXPECT_EQ(At("prefs.IsMusicOn"), 1);
    // The sound back on, from the HUD while playing: the stored choice shows again.
    Do(R"({"tap": "button:resume"})");
    Do(R"({"tap": "toggle:sound"})");
    Do(R"({"tap": "button:pause"})");
    EXPECT_TRUE(h.scene().FindObject("SoundSwitch")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(music()->isOn());
    Do(R"({"tap": "ui:MusicSwitch"})");
    EXPECT_EQ(At("prefs.IsMusicOn"), 0);
}

TEST_F(Pause, EscapeOpensItEscapeAgainQuitsAndLosingTheFocusPauses) {
    Settle();
    Escape();
    EXPECT_EQ(At("hud.paused"), true);
    EXPECT_FALSE(h.scene().quitRequested());
    Do(R"({"tap": "button:resume"})");
    h.platform().SetFocused(false);
    Frames(2);
    EXPECT_EQ(At("hud.paused"), true);
    h.platform().SetFocused(true);
    Frames(2);
    EXPECT_EQ(At("hud.paused"), true);  // coming back does not resume by itself
    Escape();
    EXPECT_TRUE(h.scene().quitRequested());
    EXPECT_FALSE(h.app().Frame());  // the loop stops
    h.scene().DestroyAll();
    EXPECT_FALSE(engine::Sound::held());  // ended paused: the process's sound is let go
}

TEST_F(Pause, TheQuitButtonEndsTheRun) {
    Settle();
    Do(R"({"tap": "button:pause"})");
    Do(R"({"tap": "ui:QuitButton"})");
    EXPECT_TRUE(h.scene().quitRequested());
}

// The browser page's game: a page cannot close itself, so nothing may end its loop.
class PauseInAPage : public Pause {
  protected:
    PauseInAPage() : Pause({.quit = false, .vibration = false}) {}
};

TEST_F(PauseInAPage, OffersNoQuitNorVibrationAndEscapeOnThePanelResumes) {
    Settle();
    Do(R"({"tap": "button:pause"})");
    EXPECT_EQ(At("hud.paused"), true);
    EXPECT_EQ(h.scene().FindObject("QuitButton"), nullptr);
    // A browser that cannot vibrate: neither the HUD's toggle nor the panel's switch is shown.
    EXPECT_FALSE(game.hud.haptics->gameObject().activeInHierarchy());
    EXPECT_FALSE(game.hud.pause.haptics->gameObject().activeInHierarchy());
    EXPECT_TRUE(game.hud.pause.sound->gameObject().activeInHierarchy());
    Escape();
    EXPECT_EQ(At("hud.paused"), false);
    Escape();
    EXPECT_EQ(At("hud.paused"), true);
    Do(R"({"tap": "button:resume"})");  // the shorter card's buttons still answer
    EXPECT_EQ(At("hud.paused"), false);
    EXPECT_FALSE(h.scene().quitRequested());
    EXPECT_TRUE(h.app().Frame());
}

// The controls a device offers close up: the top row's round buttons from the right edge, the
// panel's switches from the top of their box, with or without the vibration ones.
class PauseLayout : public Pause, public ::testing::WithParamInterface<bool> {
  protected:
    PauseLayout() : Pause({.quit = false, .vibration = GetParam()}) {}
    // The screen boxes of those of `names` that are shown.
    std::vector<engine::Rect> Shown(std::initializer_list<const char*> names) {
        std::vector<engine::Rect> boxes;
        for (const char* name : names) {
            const engine::SceneObject* object = h.scene().FindObject(name);
            if (object && object->activeInHierarchy())
                boxes.push_back(object->GetComponent<engine::RectTransform>()->screenRect());
        }
        return boxes;
    }
};

TEST_P(PauseLayout, ShownControlsLeaveNoGapWhereVibrationIsMissing) {
    Settle();
    engine::Canvas::ForceUpdateCanvases();
    const float scale = game.hud.canvas->scaleFactor();
    const float right = Shown({"HUD"}).at(0).max().x;  // the screen's right edge
    // From the right: haptics where offered, sound, pause.
    const auto row = Shown({"HapticsToggle", "SoundToggle", "PauseButton"});
    ASSERT_EQ(row.size(), GetParam() ? 3u : 2u);
    EXPECT_NEAR(right - row[0].max().x, content::hud::kTopRowRight * scale, 1);
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_NEAR(row[i - 1].x - row[i].max().x, content::hud::kTopRowGap * scale, 1) << i;

    Do(R"({"tap": "button:pause"})");
    engine::Canvas::ForceUpdateCanvases();
    const auto box = Shown({"PauseSwitches"});
    const auto rows = Shown({"HapticsSwitch", "SoundSwitch", "MusicSwitch"});
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(rows.size(), GetParam() ? 3u : 2u);
    // The first row at the box's top, each next one just below, the last one at its bottom.
    EXPECT_NEAR(rows.front().max().y, box[0].max().y, 1);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i - 1].y - rows[i].max().y, 8 * scale, 1) << i;
    EXPECT_NEAR(rows.back().y, box[0].y, 1);
    // The card closes round them: as much room above the box as with every row.
    const auto restart = Shown({"RestartButton"});
    ASSERT_EQ(restart.size(), 1u);
    EXPECT_NEAR(restart[0].y - box[0].max().y, 44 * scale, 1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutVibration, PauseLayout, ::testing::Bool());

// A gesture held since before the pause: what the finger holds, where it was going, and
// whether a bomb must be bought first (carried into the fight zone: aiming).
struct HeldGesture {
    const char* name;
    bool bomb;
    const char* press;
    const char* move;
    const char* release;
};
void PrintTo(const HeldGesture& g, std::ostream* out) {
    *out << g.name;
}

class PauseMidGesture : public Pause, public ::testing::WithParamInterface<HeldGesture> {
  protected:
    // What the pause must keep: the purse and every cell's item.
    json Board() const {
        json items = json::array();
        for (const json& cell : At("player")) items.push_back(cell["item"]);
        return {{"purse", Purse()}, {"items", items}, {"opponent", At("opponent")}};
    }
};

TEST_P(PauseMidGesture, EndsItAsACancelAndNothingChangesWhilePaused) {
    const HeldGesture& g = GetParam();
    Settle();
    if (g.bomb) Drag("shop:Bomb", "cell:player:0");
    Do(std::string(R"({"press": ")") + g.press + R"("})");
    Do(std::string(R"({"move": ")") + g.move + R"(", "seconds": 0.2})");
    const json before = Board();
    Escape();
    ASSERT_EQ(At("hud.paused"), true);
    EXPECT_EQ(At("shop.ghost"), nullptr);
    EXPECT_EQ(At("hud.fightZone"), false);
    EXPECT_EQ(At("camera.fightPriority"), 9);
    EXPECT_EQ(At("hud.shopBar"), true);
    Do(std::string(R"({"release": ")") + g.release + R"("})");
    Frames(30);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(At("events.Shot"), 0);
    Do(R"({"tap": "button:resume"})");
    Frames(2);
    EXPECT_EQ(Board()["items"], before["items"]);
    EXPECT_EQ(At("events.Shot"), 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PauseMidGesture,
                         ::testing::Values(HeldGesture{"buying", false, "shop:Tools",
                                                       "cell:player:0", "cell:player:0"},
                                           HeldGesture{"moving", false, "cell:player:1",
                                                       "cell:player:5", "cell:player:5"},
                                           HeldGesture{"aiming", true, "cell:player:0",
                                                       "zone:fight", "cell:opponent:3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
