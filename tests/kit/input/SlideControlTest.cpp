// The pointer reduced to one coordinate, across or up the screen, scaled by the sensitivity.
#include "kit/input/SlideControl.h"

#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

using SlideControlTest = InputFixture;

// One gesture is replayed for each setting. Across reads the finger's x (1, 1.5, -2) and up the
// screen its z (3, 2.5, 0.25), each times the sensitivity: reversed, the move gives 2.5 x -2 = -5.
TEST_F(SlideControlTest, RaisesTheSlidePositionOfEachSourceEvent) {
    struct Case {
        const char* name;
        bool horizontal;
        float sensitivity;
        std::vector<std::string> heard;
        float current;
    };
    const Case cases[] = {
        {"across", true, 1, {"tap 1.00", "move 1.50", "release -2.00"}, -2},
        {"across, twice as fast", true, 2, {"tap 2.00", "move 3.00", "release -4.00"}, -4},
        {"up the screen", false, 1, {"tap 3.00", "move 2.50", "release 0.25"}, 0.25f},
        {"up, reversed", false, -2, {"tap -6.00", "move -5.00", "release -0.50"}, -0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlideControl* slide = nullptr;
        engine::SceneObject& o = scene().Build("Slide", [&](engine::SceneObject& root) {
            slide = &root.AddComponent<SlideControl>();
            slide->_inputController = source;
            slide->_isHorizontalSlide = c.horizontal;
            slide->_sensitivity = c.sensitivity;
        });
        std::vector<std::string> heard;
        // Makes a listener for one event. The label is captured by value because this call's
        // parameter is gone by the time the event fires; the list is shared by reference.
        const auto write = [&](const char* what) {
            return [&heard, what](float s) {
                char text[32];
                std::snprintf(text, sizeof text, "%s %.2f", what, s);
                heard.emplace_back(text);
            };
        };
        slide->MouseTapEvent.Add(write("tap"));
        slide->MouseMoveEvent.Add(write("move"));
        slide->MouseReleaseEvent.Add(write("release"));
        Tap({1, 0, 3});
        Move({1.5f, 0, 2.5f});
        Lift({-2, 0, 0.25f});
        EXPECT_EQ(heard, c.heard);
        // The position stays where the release left it and does not fall back to zero.
        EXPECT_NEAR(slide->GetCurrentSlidePosition(), c.current, 1e-4f);
        // The source outlives the row. A slide left in the scene would also answer the next row's
        // gesture and write into this row's list after it is gone.
        scene().DestroyImmediate(o);
    }
}

// No source is assigned, so there is no pointer to read and the position is 0.
TEST(SlideControlWithoutSourceTest, ReadsZero) {
    engine::testing::Harness game;
    auto& slide = game.scene().CreateObject("Slide").AddComponent<SlideControl>();
    EXPECT_EQ(slide.GetCurrentSlidePosition(), 0);
}

}  // namespace
}  // namespace kit_testing
