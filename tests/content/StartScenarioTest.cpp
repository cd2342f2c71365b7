// The first press, the level label, the haptics toggle.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "feedback/VibrationManager.h"
#include "tests/content/GameScenario.h"
#include "ui/RadarManager.h"

namespace scenario {
namespace {

// A first run: nothing stored yet but the level, the first tutorial.
class StartScenario : public GameScenario {
  protected:
    StartScenario() : GameScenario(0) {}
};

TEST_F(StartScenario, OnlyAPressAfterFrameThirtyStartsTheGame) {
    Do(R"({"frames": 10})");
    Do(R"({"tap": {"x": 20, "y": 560}})");
    Do(R"({"frames": 20})");
    EXPECT_EQ(At("level.started"), false);
    EXPECT_EQ(At("level.label"), "Lv. 1");
    EXPECT_EQ(At("hud.tutorialPanel"), true);
    Do(R"({"tap": {"x": 20, "y": 560}})");
    EXPECT_EQ(At("level.started"), true);
}

// Asks for a pulse in every frame's updates, after the pointer notifications.
struct Buzzer : engine::Component {
  protected:
    void Update() override { VibrationManager::OnHitTree(); }
};

TEST_F(StartScenario, TheHapticsToggleIsStoredAndAtMostOnePulsePlaysPerFrame) {
    Settle();
    EXPECT_EQ(At("prefs.IsVibrationOn"), 1);
    EXPECT_EQ(At("hud.hapticsOn"), true);
    Do(R"({"tap": "toggle:haptics"})");
    EXPECT_EQ(At("prefs.IsVibrationOn"), 0);
    EXPECT_EQ(At("hud.hapticsOn"), false);
    EXPECT_TRUE(haptics.pulses().empty());  // no confirmation while switching off

    h.scene().CreateObject("Buzzer").AddComponent<Buzzer>();
    h.Step();  // the buzzer starts; silent while off
    EXPECT_TRUE(haptics.pulses().empty());
    // Switching on in the click's frame: the confirmation wins that frame, the buzzer's
    // request of the same frame is dropped, and each later frame plays one.
    Do(R"({"tap": "toggle:haptics"})");
    EXPECT_EQ(At("prefs.IsVibrationOn"), 1);
    ASSERT_EQ(haptics.pulses().size(), 1u);
    EXPECT_EQ(haptics.pulses()[0].preset, engine::HapticPreset::MediumImpact);
    h.Step(3);
    ASSERT_EQ(haptics.pulses().size(), 4u);
    EXPECT_EQ(haptics.pulses()[3].preset, engine::HapticPreset::RigidImpact);
}

TEST_F(StartScenario, TheRadarIsTheScenesServiceWithTheCameraAndNothingToPointAt) {
    Settle();
    ASSERT_NE(game.radar, nullptr);
    EXPECT_EQ(RadarManager::Instance(), game.radar);
    EXPECT_TRUE(game.radar->_mainCamera) << "the camera exists when the radar wakes";
    EXPECT_FALSE(game.radar->_target);
    EXPECT_FALSE(game.radar->_player);
    ASSERT_FALSE(game.radar->_images.empty());
    for (const auto& image : game.radar->_images) EXPECT_FALSE(image->enabled());
}

// The second authored level's opponent builds at once and shoots every few seconds: left
// alone for long, the player's only home would lie in ruins.
class UntouchedLevel : public GameScenario {
  protected:
    UntouchedLevel() : GameScenario(kFirstAuthored + 1) {}
};

TEST_F(UntouchedLevel, TheOpponentWaitsForTheFirstPressSoNoLossGoesUnseen) {
    Wait(20);
    EXPECT_EQ(At("level.started"), false);
    EXPECT_EQ(At("events.Loss"), 0);
    EXPECT_EQ(At("events.Shot"), 0);
    EXPECT_EQ(At("player.1.item.destroyed"), false);
    for (const json& cell : At("opponent")) EXPECT_TRUE(cell["item"].is_null());

    Do(R"({"tap": {"x": 20, "y": 560}})");
    ASSERT_EQ(At("level.started"), true);
    Wait(0.2);
    EXPECT_EQ(At("opponent.3.item.type"), "Home");  // 0.1 s after the start
    // Still untouched: the loss now comes, and with it the panel.
    ASSERT_TRUE(h.StepUntil([&] { return At("events.Loss").get<int>() > 0; }, 60 * 30));
    Wait(0.2);
    EXPECT_EQ(At("hud.gameOver"), true);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"started Level_3", "finished false Level_3"}));
}

}  // namespace
}  // namespace scenario
