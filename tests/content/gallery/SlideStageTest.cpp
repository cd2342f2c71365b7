// The slide stage as a person plays it: the paddle follows a finger sliding anywhere on the
// screen, one physics step behind, stands while the finger stands, stops on release; Reset
// brings back the pucks it knocked away.
#include <cmath>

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

TEST_F(SlideStageTest, FastSwipesKeepThePaddleAndThePucksOnTheTable) {
    // Edge to edge and back, in one frame up to a few: the paddle at tens of units per second
    // and more, striking the pucks beside it towards the walls, or crushing them into them.
    Finger("press", 270);
    const double durations[] = {0.06, 0.06, 0.0, 0.1, 0.04, 0.15};
    for (size_t i = 0; i < std::size(durations); ++i) {
        Finger("move", i % 2 == 0 ? 535 : 5, durations[i]);
        Wait(0.1);
    }
    Finger("release", 270);
    Wait(1.5);
    const auto onTable = [](Vector3 p) {
        return std::abs(p.x) < 2.6f && p.y > 0 && p.y < 1 && p.z > -2 && p.z < 5.75f;
    };
    EXPECT_TRUE(onTable(Vec("gallery.slide.paddle.position")))
        << At("gallery.slide.paddle.position").dump();
    for (size_t i = 0; i < 5; ++i) {
        const Vector3 puck = Vec("gallery.slide.pucks." + std::to_string(i));
        EXPECT_TRUE(onTable(puck))
            << "puck " << i << " at " << puck.x << ", " << puck.y << ", " << puck.z;
    }
}

TEST_F(SlideStageTest, ResetBringsBackThePaddleAndThePucksToWhereTheyStarted) {
    // The paddle left where a puck starts: the reset must not drop the puck onto it.
    const Vector3 paddle = Vec("gallery.slide.paddle.position");
    const json pucks = At("gallery.slide.pucks");
    Finger("press", 270);
    Finger("move", 100, 0.6);
    Wait(0.5);
    Finger("release", 100);
    ASSERT_LT(Vec("gallery.slide.paddle.position").x, paddle.x - 1);
    Tap("ui:Reset");
    Wait(1);
    const Vector3 back = Vec("gallery.slide.paddle.position");
    EXPECT_NEAR(back.x, paddle.x, 1e-2);
    EXPECT_NEAR(back.z, paddle.z, 1e-2);
    const json after = At("gallery.slide.pucks");
    ASSERT_EQ(after.size(), pucks.size());
    for (size_t i = 0; i < pucks.size(); ++i)
        for (size_t axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(after[i][axis].get<float>(), pucks[i][axis].get<float>(), 2e-2)
                << "puck " << i << " axis " << axis;
}

TEST_F(SlideStageTest, APressOnAButtonIsNoSlide) {
    // Held on Reset, dragged off it and let go: the button's press from start to end.
    Do(R"({"press": "ui:Reset"})");
    EXPECT_EQ(At("gallery.slide.held"), false);
    Finger("move", 500, 0.3);
    EXPECT_EQ(At("gallery.slide.held"), false);
    Finger("release", 500);
    Wait(0.2);
    EXPECT_NEAR(Vec("gallery.slide.paddle.position").x, 0, 1e-3) << "the paddle never moved";
    // The next press on the table slides again.
    Finger("press", 270);
    EXPECT_EQ(At("gallery.slide.held"), true);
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
