// The HUD's own rules: the level label, the counters, the progress bars, the haptics and sound
// toggles, the fight controls and the panels.
#include <gtest/gtest.h>

#include "engine/platform/RunBackends.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingHaptics.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/Sound.h"
#include "feedback/SoundManager.h"
#include "tests/flow/MiniGame.h"

namespace {

using minigame::MiniGame;

TEST(LevelTextTest, ShowsLvAndTheNumberInPlainDecimal) {
    engine::testing::Harness h;
    engine::SceneObject& o = h.scene().CreateObject("Label");
    auto& text = o.AddComponent<engine::Text>();
    auto& label = o.AddComponent<LevelText>();
    label._levelText = &text;
    const std::pair<int, const char*> cases[] = {{1, "Lv. 1"}, {10, "Lv. 10"}, {1234, "Lv. 1234"}};
    for (const auto& [n, shown] : cases) {
        label.SetLevelIndex(n);
        EXPECT_EQ(text.text(), shown);
    }
}

class ScoreGroupTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    ScoreGroupUIController* group = nullptr;
    ScoreUIController* Counter(ScoreType type, const char* name) {
        engine::SceneObject& o = h.scene().CreateObject(name, &group->transform());
        auto& c = o.AddComponent<ScoreUIController>();
        c.type = type;
        c._scoreText = &o.AddComponent<engine::Text>();
        c._imageTransform = &h.scene().CreateObject("Icon", &o.transform());
        return &c;
    }
    void SetUp() override {
        group = &h.scene().CreateObject("Scores").AddComponent<ScoreGroupUIController>();
    }
};

TEST_F(ScoreGroupTest, TheFirstCounterOfAKindWinsAndAMissingKindChangesNothing) {
    ScoreUIController* first = Counter(ScoreType::Coin, "A");
    ScoreUIController* second = Counter(ScoreType::Coin, "B");
    ScoreUIController* wood = Counter(ScoreType::Wood, "C");
    group->CollectScoreUIs();
    ASSERT_EQ(group->_scoreUIControllers.size(), 3u);

    group->SetScoreText(ScoreType::Coin, "42");
    group->SetScoreText(ScoreType::Gem, "7");
    EXPECT_EQ(first->_scoreText->text(), "42");
    EXPECT_EQ(second->_scoreText->text(), "");
    EXPECT_EQ(wood->_scoreText->text(), "");
    EXPECT_EQ(group->GetScoreTransform(ScoreType::Coin), first->ImageTransform());
    EXPECT_EQ(group->GetScoreTransform(ScoreType::Heart), nullptr);
}

TEST(ProgressHandlerTest, UsesTheDefaultBarOnlyWhenItsOwnFlagIsOn) {
    for (bool defaultActive : {true, false}) {
        engine::testing::Harness h;
        engine::Scene& s = h.scene();
        s.Build("HUD", [&](engine::SceneObject& root) {
            engine::SceneObject& hiddenParent = s.CreateObject("Parent", &root.transform());
            hiddenParent.SetActive(false);  // a parent's flag does not count
            engine::SceneObject& a = s.CreateObject("Default", &hiddenParent.transform());
            a.SetActive(defaultActive);
            engine::SceneObject& b = s.CreateObject("Multi", &root.transform());
            auto& da = a.AddComponent<LevelProgressController>();
            da._levelSlider = &a.AddComponent<engine::Slider>();
            auto& mb = b.AddComponent<LevelProgressController>();
            mb._levelSlider = &b.AddComponent<engine::Slider>();
            auto& handler = root.AddComponent<MainPlayerProgressHandler>();
            handler._defaultProgressController = &da;
            handler._multiplayerProgressController = &mb;
        });
        auto* handler = s.FindObjectOfType<MainPlayerProgressHandler>();
        auto* chosen = handler->_currentProgressController.get();
        EXPECT_EQ(chosen->gameObject().name(), defaultActive ? "Default" : "Multi");
        handler->SetProgress(0.25f, false);
        EXPECT_FLOAT_EQ(handler->GetProgress(), 0.25f);
        handler->Reset();
        EXPECT_FLOAT_EQ(handler->GetProgress(), 0.0f);
    }
}

class HapticsToggleTest : public ::testing::Test {
  protected:
    engine::RecordingHaptics library;
    engine::InstalledBackends backends{{.haptics = &library}};
    size_t Pulses() const { return library.pulses().size(); }
    static std::function<void(engine::PreferenceStore&)> Stored(int value) {
        return [value](engine::PreferenceStore& p) {
            if (value >= 0) p.SetInt("IsVibrationOn", value);
        };
    }
};

TEST_F(HapticsToggleTest, TheStoredChoiceSetsTheToggleAndIsWrittenBackAsOneOrZero) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {7, false}};
    for (const Case& c : cases) {
        MiniGame g(1, Stored(c.stored));
        EXPECT_EQ(g.haptics->isOn(), c.on) << c.stored;
        EXPECT_EQ(g.ui->_hapticOn->activeSelf(), c.on) << c.stored;
        EXPECT_EQ(g.ui->_hapticOff->activeSelf(), !c.on) << c.stored;
        EXPECT_EQ(g.h.prefs().GetInt("IsVibrationOn", -1), c.on ? 1 : 0) << c.stored;
        EXPECT_EQ(engine::Haptics::enabled(), c.on) << c.stored;
        EXPECT_EQ(Pulses(), 0u) << "no pulse at start";
    }
}

TEST_F(HapticsToggleTest, FlippingStoresTheChoiceAndConfirmsOnlyWhenSwitchedOn) {
    MiniGame g(1, Stored(0));
    g.h.Step();
    g.haptics->SetIsOn(true);
    EXPECT_EQ(g.h.prefs().GetInt("IsVibrationOn"), 1);
    EXPECT_TRUE(g.ui->_hapticOn->activeSelf());
    EXPECT_EQ(Pulses(), 1u);
    g.h.Step();
    g.haptics->SetIsOn(false);
    EXPECT_EQ(g.h.prefs().GetInt("IsVibrationOn"), 0);
    EXPECT_TRUE(g.ui->_hapticOff->activeSelf());
    EXPECT_EQ(Pulses(), 1u);
}

class SoundToggleTest : public ::testing::Test {
  protected:
    engine::RecordingSound library;
    engine::InstalledBackends backends{{.sound = &library}};
    void SetUp() override {
        engine::Sound::EndFrame();  // MiniGame holds no SoundManager to end the frames
    }
    void TearDown() override { engine::Sound::SetEnabled(true); }
    int Clicks() const { return library.count(SoundIdOf(GameSound::ButtonPress)); }
    static std::function<void(engine::PreferenceStore&)> Stored(int value) {
        return [value](engine::PreferenceStore& p) {
            if (value >= 0) p.SetInt(SoundManager::IsSoundOn, value);
        };
    }
};

TEST_F(SoundToggleTest, TheStoredChoiceSetsTheToggleAndIsWrittenBackAsOneOrZero) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {7, false}};
    for (const Case& c : cases) {
        MiniGame g(1, Stored(c.stored));
        EXPECT_EQ(g.sound->isOn(), c.on) << c.stored;
        EXPECT_EQ(g.ui->_soundOn->activeSelf(), c.on) << c.stored;
        EXPECT_EQ(g.ui->_soundOff->activeSelf(), !c.on) << c.stored;
        EXPECT_EQ(g.h.prefs().GetInt(SoundManager::IsSoundOn, -1), c.on ? 1 : 0) << c.stored;
        EXPECT_EQ(engine::Sound::enabled(), c.on) << c.stored;
    }
}

TEST_F(SoundToggleTest, FlippingStoresTheChoiceAndClicksOnlyWhenSwitchedOn) {
    MiniGame g(1, Stored(0));
    g.h.Step();
    g.sound->SetIsOn(true);
    EXPECT_EQ(g.h.prefs().GetInt(SoundManager::IsSoundOn), 1);
    EXPECT_TRUE(g.ui->_soundOn->activeSelf());
    EXPECT_EQ(Clicks(), 1);
    g.h.Step();
    g.sound->SetIsOn(false);
    EXPECT_EQ(g.h.prefs().GetInt(SoundManager::IsSoundOn), 0);
    EXPECT_TRUE(g.ui->_soundOff->activeSelf());
    EXPECT_EQ(Clicks(), 1);
}

class HudControlsTest : public ::testing::Test {
  protected:
    MiniGame g;
    void SetUp() override { g.h.Step(); }
    bool Shown(const engine::Ref<engine::SceneObject>& o) const { return o->activeSelf(); }
};

TEST_F(HudControlsTest, TheFightSwapsTheShopBarForTheEndFightZoneAndBack) {
    g.ui->ShowFight();
    EXPECT_TRUE(Shown(g.ui->_fight));
    g.events->OnFightStart();
    EXPECT_FALSE(Shown(g.ui->_creatingButtons));
    EXPECT_TRUE(Shown(g.ui->_endFight));
    g.ui->HideFight();
    g.events->OnFightEnd();
    EXPECT_FALSE(Shown(g.ui->_fight));
    EXPECT_TRUE(Shown(g.ui->_creatingButtons));
    EXPECT_FALSE(Shown(g.ui->_endFight));
}

TEST_F(HudControlsTest, EitherPanelHidesTheOtherAndEndsTheFightControls) {
    g.events->OnFightStart();
    g.ui->ShowLevelUp();
    EXPECT_TRUE(Shown(g.ui->_levelUpPanel));
    EXPECT_TRUE(Shown(g.ui->_creatingButtons));
    EXPECT_FALSE(Shown(g.ui->_endFight));
    g.ui->ShowGameOver();
    EXPECT_TRUE(Shown(g.ui->_levelUpPanel));  // until the delay has passed
    g.h.StepSeconds(0.12f);
    EXPECT_FALSE(Shown(g.ui->_levelUpPanel));
    EXPECT_TRUE(Shown(g.ui->_gameOverPanel));
    int clicks = 0;
    g.ui->ReplayBtnClickedEvent.Add([&] {
        ++clicks;
        EXPECT_FALSE(Shown(g.ui->_gameOverPanel));  // hidden before the event
    });
    g.ui->OnReplayBtnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudControlsTest, ALevelLoadShowsTheShopButtonsATutorialHid) {
    for (ConsumableUI* b : g.shop) b->gameObject().SetActive(false);
    g.levelManager->LoadLevel(1);
    for (ConsumableUI* b : g.shop) EXPECT_TRUE(b->gameObject().activeSelf());
}

}  // namespace
