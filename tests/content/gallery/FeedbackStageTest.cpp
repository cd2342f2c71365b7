// The "feedback" stage driven as a script drives it: its commands by name, a coin tapped where
// it shows on screen, the state read back from "gallery.*".
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

class FeedbackStageTest : public GalleryScenario {
  protected:
    void SetUp() override {
        Open("feedback");
        Wait(0.1);  // the stage's first frame
    }
};

TEST_F(FeedbackStageTest, TheEmojiBubblePopsAndTheChooserPicksTheReaction) {
    EXPECT_EQ(At("gallery.emoji.shown"), false);
    Tap("ui:TestHappy");
    Wait(0.4);
    EXPECT_EQ(At("gallery.emoji.shown"), true);
    EXPECT_EQ(At("gallery.emoji.hasFace"), true);
    EXPECT_EQ(At("gallery.emoji.alpha"), 1.0);
    Wait(2.2);
    EXPECT_EQ(At("gallery.emoji.shown"), false);

    for (int i = 0; i < 9; ++i) Tap("ui:Reaction");  // Happy, then nine on: Custom2
    EXPECT_EQ(At("gallery.emoji.testingType"), "Custom2");
    Tap("ui:ShowTestingType");
    Wait(0.4);
    EXPECT_EQ(At("gallery.emoji.hasFace"), false) << "the stage gives Custom2 no face";
    EXPECT_EQ(At("gallery.emoji.scale"), 1.0);
    Tap("ui:Reaction");
    EXPECT_EQ(At("gallery.emoji.testingType"), "Happy") << "the chooser wraps around";
}

TEST_F(FeedbackStageTest, TheBorderFlashesAndTheSliderSetsItsIntensity) {
    Tap("ui:ShowAndHide");
    Wait(0.2);
    EXPECT_GT(At("gallery.border.alpha").get<double>(), 0.8);
    Wait(0.6);
    EXPECT_EQ(At("gallery.border.alpha"), 0.0);
    EXPECT_EQ(At("gallery.border.intensity"), 1.0);
    Tap("ui:Intensity");  // the middle of the slider: half the intensity, and it stays
    Wait(1);
    EXPECT_NEAR(At("gallery.border.intensity").get<double>(), 0.5, 0.02);
    EXPECT_NEAR(At("gallery.border.alpha").get<double>(), 0.45, 0.01);
    Tap("ui:Hide");
    Wait(0.5);
    EXPECT_EQ(At("gallery.border.alpha"), 0.0);
}

TEST_F(FeedbackStageTest, ATappedCoinFliesIntoTheCounterWhileTheCameraDrifts) {
    const json coin = At("gallery.coins.onGround.0");
    ASSERT_TRUE(coin.is_object());
    const json cameraBefore = At("gallery.coins.camera");
    Do(json{{"tap", {{"x", coin["x"]}, {"y", coin["y"]}}}}.dump());
    EXPECT_EQ(At("gallery.coins.flying"), 1);
    EXPECT_EQ(At("gallery.coins.onGround").size(), 3u);
    Wait(0.6);
    EXPECT_EQ(At("gallery.coins.flying"), 0);
    EXPECT_EQ(At("gallery.coins.collected"), 1);
    EXPECT_EQ(At("gallery.coins.counter"), "1");
    EXPECT_NE(At("gallery.coins.camera"), cameraBefore);

    for (int i = 0; i < 3; ++i) Tap("ui:Collect");
    Wait(0.6);
    EXPECT_EQ(At("gallery.coins.counter"), "4");
    EXPECT_TRUE(At("gallery.coins.onGround").empty());
    Tap("ui:Collect");  // none left: a new row
    EXPECT_EQ(At("gallery.coins.onGround").size(), 4u);
}

TEST_F(FeedbackStageTest, TheMessageTypesAndTheWaveAndHandsPlay) {
    Tap("ui:ShowMessageSentences");
    Wait(1.9);  // 0.2 s in, 0.3 s pause, then "Merge two homes." at 0.08 s a character
    EXPECT_EQ(At("gallery.message.text"), "Merge two homes.");
    EXPECT_EQ(At("gallery.message.scale"), 1.3);

    Tap("ui:Wave");
    Wait(0.5);
    EXPECT_EQ(At("gallery.wave.shown"), true);
    const json outline = At("gallery.wave.outline");
    EXPECT_NEAR(outline[0].get<double>(), 1.8, 1e-3) << "the crate's 1.2 m and 0.6 m more";
    EXPECT_NEAR(outline[1].get<double>(), 1.8, 1e-3);
    Wait(0.6);
    EXPECT_EQ(At("gallery.wave.shown"), false);

    Do(R"({"press": {"x": 270, "y": 500}})");
    Wait(1);
    // Under the pointer, but for its lag behind the camera, which drifts sideways at up to
    // 1.5 m/s (some 100 pixels at the hand's 5 m).
    EXPECT_NEAR(Vec("gallery.videoHand.screen").x, 270, 120);
    EXPECT_NEAR(Vec("gallery.videoHand.screen").y, 500, 1);
    EXPECT_NEAR(Vec("gallery.videoHand.screen").z, 5, 1e-3);
    EXPECT_NEAR(Vec("gallery.videoHand.tilt").x, 30, 0.1);
    EXPECT_EQ(At("gallery.videoHand.circle"), 0.058);
    Do(R"({"release": {"x": 270, "y": 500}})");
    Wait(0.3);
    EXPECT_EQ(At("gallery.videoHand.circle"), 0.0);

    Tap("ui:Swipe");
    Wait(1);
    EXPECT_EQ(At("gallery.swipe.playing"), true);
    Wait(8);
    EXPECT_EQ(At("gallery.swipe.playing"), false);
}

}  // namespace
}  // namespace gallery_scenario
