// The slide stage as a person plays it: the paddle follows a finger sliding anywhere on the
// screen, one physics step behind, stands while the finger stands, stops on release; Reset
// brings back the pucks it knocked away.
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using engine::Vector3;

class SlideStageTest : public GalleryScenario {
  protected:
    SlideStageTest() {
        Open("slide");
        Wait(0.3);
    }
    void Finger(const char* step, float x, double seconds = 0) {
        std::string text =
            std::string(R"({")") + step + R"(": {"x": )" + std::to_string(x) + R"(, "y": 300})";
        if (seconds > 0) text += R"(, "seconds": )" + std::to_string(seconds);
        Do(text + "}");
    }
    float PaddleX() const { return Vec("gallery.slide.paddle.position").x; }
};

TEST_F(SlideStageTest, ThePaddleFollowsTheSlideStandsWithTheFingerAndStopsOnRelease) {
    const float x0 = PaddleX();
    Finger("press", 270);
    EXPECT_EQ(At("gallery.slide.held"), true);
    const float s0 = At("gallery.slide.previous").get<float>();
    Finger("move", 300, 0.3);
    Wait(0.2);  // the finger stands
    const float slid = At("gallery.slide.current").get<float>() - s0;
    EXPECT_GT(slid, 0.2f);
    EXPECT_NEAR(PaddleX() - x0, slid, 0.01f) << "the paddle went as far as the slide";
    EXPECT_NEAR(Vec("gallery.slide.paddle.velocity").x, 0, 1e-3) << "and stands with it";
    Finger("move", 240, 0.3);
    Wait(0.2);
    EXPECT_NEAR(PaddleX() - x0, At("gallery.slide.current").get<float>() - s0, 0.01f);
    EXPECT_LT(PaddleX(), x0);
    Finger("release", 240);
    EXPECT_EQ(At("gallery.slide.held"), false);
    EXPECT_NEAR(glm::length(Vec("gallery.slide.paddle.velocity")), 0, 1e-3);
}

TEST_F(SlideStageTest, ResetBringsBackThePucksThePaddleKnockedAway) {
    const Vector3 beside = Vec("gallery.slide.pucks.1");  // the one right of the paddle
    Finger("press", 270);
    Finger("move", 400, 0.6);
    Wait(0.5);
    EXPECT_GT(Vec("gallery.slide.pucks.1").x, beside.x + 0.2f) << "pushed towards the wall";
    Finger("move", 270, 0.6);  // out of the puck's way again
    Finger("release", 270);
    Tap("ui:Reset");
    const Vector3 back = Vec("gallery.slide.pucks.1");
    EXPECT_NEAR(back.x, beside.x, 1e-3);
    EXPECT_NEAR(back.z, beside.z, 1e-3);
}

}  // namespace
}  // namespace gallery_scenario
