// The snake stage as a person plays it: it starts at its begin size, grows by the button and
// by Q (a part a press, however long it is held), runs ahead, shifts against a drag, turns with
// the arrows, and its parts trail the head.
#include "engine/core/Scene.h"
#include "kit/input/MouseInputController.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {

using namespace ::kit;
namespace {

using engine::Vector3;

class SnakeStageTest : public GalleryScenario {
  protected:
    SnakeStageTest() { Open("snake"); }
    int Length() const { return At("gallery.snake.length").get<int>(); }
};

TEST_F(SnakeStageTest, ItStartsAtItsBeginSizeAndGrowsByTheButtonAndByQ) {
    Do(R"({"frames": 1})");
    EXPECT_EQ(Length(), 5);
    Tap("ui:AddBodyPart");
    EXPECT_EQ(Length(), 6);
    Do(R"({"key": "Q", "seconds": 0.6})");  // held 36 frames
    EXPECT_EQ(Length(), 7);
    Do(R"({"key": "Q"})");
    Do(R"({"key": "Q"})");
    EXPECT_EQ(Length(), 9);
    EXPECT_EQ(At("gallery.snake.parts").size(), 9u);
}

TEST_F(SnakeStageTest, TheHeadRunsAheadShiftsAgainstADragAndTurnsWithTheArrows) {
    Do(R"({"frames": 1})");
    const Vector3 before = Vec("gallery.snake.head");
    Wait(1.0);
    const Vector3 ran = Vec("gallery.snake.head");
    EXPECT_NEAR(ran.z - before.z, 1.5f, 0.05f) << "its speed, along its heading";
    EXPECT_NEAR(ran.x, before.x, 1e-3);

    // A drag of 100 pixels to the right moves the head that far on the input plane, leftwards.
    const auto* pointer = h.scene().FindObjectOfType<MouseInputController>();
    ASSERT_NE(pointer, nullptr);
    const float planeShift = pointer->ConvertMousePositionToCameraSpace({370, 300, 0}).x -
                             pointer->ConvertMousePositionToCameraSpace({270, 300, 0}).x;
    Do(R"({"press": {"x": 270, "y": 300}})");
    const float x0 = Vec("gallery.snake.head").x;
    Do(R"({"move": {"x": 370, "y": 300}, "seconds": 0.2})");
    EXPECT_NEAR(Vec("gallery.snake.head").x, x0 - planeShift, 0.01f);
    Do(R"({"release": {"x": 370, "y": 300}})");

    Do(R"({"key": "Right", "seconds": 0.5})");
    EXPECT_GT(At("gallery.snake.heading").get<float>(), 10);
    EXPECT_LT(At("gallery.snake.heading").get<float>(), 45);
}

TEST_F(SnakeStageTest, ThePartsTrailTheHeadInOrder) {
    Wait(3.0);
    const auto parts = At("gallery.snake.parts");
    ASSERT_EQ(parts.size(), 5u);
    for (size_t i = 1; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const float ahead = parts[i - 1][2].get<float>(), behind = parts[i][2].get<float>();
        EXPECT_LT(behind, ahead) << "each part behind the one before it";
        EXPECT_LT(ahead - behind, 1.0f) << "and close to it";
    }
}

}  // namespace
}  // namespace gallery_scenario
