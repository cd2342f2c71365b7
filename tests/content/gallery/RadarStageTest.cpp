// The "radar" stage: as the target circles out of sight and back, the indicator appears on the
// inner border on the target's side, pointing away from the player's screen point, and hides
// again once the target is in view.
#include <cmath>

#include "engine/math/Math.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

// Steps the radar stage frame by frame and reads the indicator's state back by path. One test
// checks the geometry in every frame where the indicator is shown. The other pauses the orbit and
// checks that the position holds while the fill keeps moving. Each test opens the stage before its
// first read.
class RadarStageTest : public GalleryScenario {
  protected:
    bool Shown() const { return At("gallery.radar.shown") == true; }
    engine::Vector2 Xy(const std::string& path) const {
        const json v = At(path);
        return {v[0].get<float>(), v[1].get<float>()};
    }
};

TEST_F(RadarStageTest, TheIndicatorRunsAlongTheInnerBorderPointingAwayFromThePlayer) {
    Open("radar");
    const float w = static_cast<float>(h.scene().screen().width);
    const float hgt = static_cast<float>(h.scene().screen().height);
    int shownFrames = 0, hides = 0;
    bool wasShown = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {  // more than one orbit
        h.Step();
        const bool shown = Shown();
        hides += wasShown && !shown;
        // The drawing order is read from the canvas's last layout, the frame's pointer step:
        // the indicator shown in the frame before is in it.
        if (wasShown && shown) {
            ASSERT_EQ(At("gallery.radar.overCommands"), true) << "frame " << frame;
        }
        wasShown = shown;
        if (!shown) continue;
        ++shownFrames;
        const engine::Vector2 at = Xy("gallery.radar.position");
        const engine::Vector2 player = Xy("gallery.radar.player");
        const float toBorder =
            std::min({std::abs(at.x - 0.05f * w), std::abs(at.x - 0.95f * w),
                      std::abs(at.y - 0.05f * hgt), std::abs(at.y - 0.95f * hgt)});
        ASSERT_LT(toBorder, 0.01f) << "frame " << frame;
        const engine::Vector2 out = at - player;
        const float degrees = std::atan2(out.y, out.x) * engine::math::kRad2Deg;
        const float turned = At("gallery.radar.angle").get<float>();
        ASSERT_NEAR(std::remainder(turned - degrees, 360.0f), 0, 0.05f) << "frame " << frame;
    }
    EXPECT_GT(shownFrames, 60) << "the target spends a while out of sight";
    EXPECT_GE(hides, 1) << "and comes back into view";
}

TEST_F(RadarStageTest, PauseHoldsTheTargetAndTheTutorialBarSwitches) {
    Open("radar");
    ASSERT_TRUE(h.StepUntil([this] { return Shown(); }, 60 * 12));
    EXPECT_EQ(At("gallery.radar.pauseLabel"), "Pause");
    Tap("ui:Pause");
    EXPECT_EQ(At("gallery.radar.pauseLabel"), "Resume") << "the button says what it does now";
    const json before = At("gallery.radar.position");
    Wait(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(At("gallery.radar.position"), before);
    const float fill = At("gallery.radar.fill").get<float>();
    Wait(0.5);
    EXPECT_NE(At("gallery.radar.fill").get<float>(), fill) << "the fill keeps cycling";
    EXPECT_EQ(h.scene().FindObject("TutorialBar"), nullptr) << "hidden at first";
    Tap("ui:Tutorial bar");
    EXPECT_NE(h.scene().FindObject("TutorialBar"), nullptr);
    EXPECT_EQ(At("gallery.radar.tutorialBar"), true);
    Tap("ui:Tutorial bar");
    EXPECT_EQ(At("gallery.radar.tutorialBar"), false);

    Tap("ui:Pause");
    EXPECT_EQ(At("gallery.radar.pauseLabel"), "Pause");
    Wait(0.5);
    EXPECT_NE(At("gallery.radar.position"), before) << "the target goes on";
}

}  // namespace
}  // namespace gallery_scenario
