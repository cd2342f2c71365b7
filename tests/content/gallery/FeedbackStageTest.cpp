// The "feedback" stage driven as a script drives it: its commands by name, a coin tapped where
// it shows on screen, the state read back from "gallery.*".
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    // 0.63 m/s: a few pixels at the hand's 5 m.
    EXPECT_NEAR(Vec("gallery.videoHand.screen").x, 270, 15);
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

// The stage laid out on two phones: both bubbles whole on the screen, clear of each other and
// of the interface over the world, all along the camera's drift; every command's label at a
// readable size; the video hand close behind a quick pointer.
class FeedbackLayoutTest : public GalleryScenario,
                           public ::testing::WithParamInterface<std::pair<int, int>> {};

engine::Rect RectAt(const json& v) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST_P(FeedbackLayoutTest, EachComponentIsSeenWhole) {
    const auto [width, height] = GetParam();
    h.platform().SetScreenSize(width, height);
    h.Step();  // the list laid out for the new screen
    Open("feedback");
    Wait(0.1);
    // What the interface lays over the world: the bars, the counter, the slider, the buttons.
    std::vector<std::pair<std::string, engine::Rect>> interface;
    for (const char* name : {"TopBar", "Readout", "CoinCounter", "Intensity"})
        if (const engine::SceneObject* o = h.scene().FindObject(name))
            interface.emplace_back(name, o->GetComponent<engine::RectTransform>()->screenRect());
    for (const engine::Button* button : h.scene().FindObjectsOfType<engine::Button>()) {
        const auto* rect = button->GetComponent<engine::RectTransform>();
        interface.emplace_back(button->gameObject().name(), rect->screenRect());
        const auto* label = button->GetComponentInChildren<engine::Text>();
        if (!label) continue;
        const float pixels =
            label->fontSize() * h.scene().FindObjectOfType<engine::Canvas>()->scaleFactor();
        EXPECT_GE(pixels, 12) << button->gameObject().name() << "'s label";
    }
    ASSERT_GT(interface.size(), 10u);

    Tap("ui:TestHappy");
    Tap("ui:ShowSimpleMessage");
    Wait(0.5);  // both popped in
    const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    for (int sample = 0; sample < 26; ++sample) {  // a whole drift there and back
        SCOPED_TRACE(sample);
        const engine::Rect emoji = RectAt(At("gallery.emoji.screenRect"));
        const engine::Rect message = RectAt(At("gallery.message.screenRect"));
        for (const engine::Rect& r : {emoji, message}) {
            EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max()))
                << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
            for (const auto& [name, over] : interface) EXPECT_FALSE(Overlap(r, over)) << name;
        }
        EXPECT_FALSE(Overlap(emoji, message));
        Wait(0.2);
        if (sample % 8 == 7) {  // shown again before the bubbles fade
            Tap("ui:TestHappy");
            Tap("ui:ShowSimpleMessage");
            Wait(0.5);
        }
    }

    Do(R"({"press": {"x": 100, "y": 420}})");
    Do(R"({"move": {"x": 300, "y": 420}})");
    Wait(0.15);
    EXPECT_NEAR(Vec("gallery.videoHand.screen").x, 300, 15) << "close behind the pointer";
}

INSTANTIATE_TEST_SUITE_P(Phones, FeedbackLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{390, 844}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace gallery_scenario
