// The two hands: the swipe demonstration and the video cursor.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/input/MouseInputController.h"
#include "tests/support/Harness.h"
#include "ui/SwipeTutorialHandController.h"
#include "ui/VideoHandController.h"

namespace {

using namespace ::kit;

using engine::Vector2;
using engine::Vector3;

// Each leg covers 300 units in one second, out and back in four directions, which gives the 8 s.
// The easing is linear so that positions between the turning points can be worked out: at 0.5 s
// the hand is at 270 - 300 * 0.5 = 120.
TEST(SwipeTutorialHandControllerTest, SwipesLeftRightDownAndUpOnceInEightSeconds) {
    engine::testing::Harness h{0.01f};
    engine::SceneObject& canvas = h.scene().CreateObject("Canvas");
    // Reference = screen: one canvas unit per pixel, as the hand's targets assume.
    canvas.AddComponent<engine::Canvas>().SetReferenceResolution({540, 960});
    canvas.AddComponent<engine::RectTransform>();
    engine::RectTransform* rect = nullptr;
    SwipeTutorialHandController* hand = nullptr;
    h.scene().Build(
        "Hand",
        [&](engine::SceneObject& root) {
            rect = &root.AddComponent<engine::RectTransform>();
            // Both anchors in the lower left corner make the anchored position count from there,
            // so {270, 400} reads as plain screen coordinates.
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetAnchoredPosition({270, 400});
            hand = &root.AddComponent<SwipeTutorialHandController>();
            // Set while the object is being built, because the sequence already exists after the
            // first step and is expected to use this easing.
            hand->_easeType = engine::tween::Ease::Linear;
        },
        &canvas.transform());
    engine::Canvas::ForceUpdateCanvases();
    const float start = h.time();  // the demonstration starts moving in the next frame
    h.Step();
    EXPECT_EQ(hand->_rect.get(), rect);
    EXPECT_NEAR(hand->_initialPos.x, 270, 1e-3f);
    EXPECT_NEAR(hand->_initialPos.y, 400, 1e-3f);
    EXPECT_NEAR(hand->_moveSequence.Duration(), 8, 1e-5f);

    struct Moment {
        float t;
        Vector2 at;
    };
    const Moment moments[] = {{0.5f, {120, 400}}, {1, {-30, 400}}, {2, {270, 400}},
                              {3, {570, 400}},    {4, {270, 400}}, {5, {270, 100}},
                              {6, {270, 400}},    {7, {270, 700}}, {8.5f, {270, 400}}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.t);
        // Steps up to an absolute moment instead of adding fixed spans, so rounding doesn't build
        // up over the nine checks. The first one runs 0.49 s, since one frame of 0.01 s has
        // already passed.
        h.StepSeconds(start + m.t - h.time());
        // The hand moves 3 units per frame, so a tolerance of 1 already catches a demonstration
        // that runs a single frame early or late.
        EXPECT_NEAR(rect->anchoredPosition().x, m.at.x, 1.0f);
        EXPECT_NEAR(rect->anchoredPosition().y, m.at.y, 1.0f);
    }
    EXPECT_FALSE(hand->_moveSequence.IsActive()) << "played once";
}

class VideoHandControllerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    engine::Camera* camera = nullptr;
    VideoHandController* hand = nullptr;
    engine::SceneObject* view = nullptr;
    engine::SceneObject* circle = nullptr;

    void SetUp() override {
        engine::SceneObject& cameraObject = h.scene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 6, -6});
        cameraObject.transform().LookAt({0, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto& input = h.scene().CreateObject("Input").AddComponent<MouseInputController>();
        input.IsInputEnabled = true;
        h.scene().Build("Hand", [&](engine::SceneObject& root) {
            view = &h.scene().CreateObject("View", &root.transform());
            circle = &h.scene().CreateObject("Circle", &root.transform());
            // Starts at nothing, the same size the release test expects the circle to shrink back
            // to.
            circle->transform().SetLocalScale({0, 0, 0});
            hand = &root.AddComponent<VideoHandController>();
            hand->_abstractInputController = &input;
            hand->_view = view;
            hand->_viewCircle = circle;
        });
        // The hand has its camera after this step, and the first test checks that it is the tagged
        // one.
        h.Step();
    }
    // Works out the hand's goal independently: the world point below the pixel, at the hand's own
    // distance in front of the camera.
    Vector3 UnderPointer(Vector2 at) const {
        return camera->ScreenToWorldPoint({at.x, at.y, hand->_zDistance});
    }
};

TEST_F(VideoHandControllerTest, GlidesAfterThePointerAtItsDistanceFromTheCamera) {
    EXPECT_EQ(hand->_camera.get(), camera);
    const Vector2 at{400, 300};
    h.platform().SetPointer(at, false);
    h.Step();
    // Lengths are measured from the world origin. After one frame the hand must have left it and
    // be closer to the goal than the origin is.
    const float firstStep = glm::length(hand->transform().position());
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(glm::length(hand->transform().position() - UnderPointer(at)),
              glm::length(UnderPointer(at)))
        << "on its way, not there at once";
    h.StepSeconds(2);
    EXPECT_LT(glm::length(hand->transform().position() - UnderPointer(at)), 1e-3f);
    // The z of a screen point is the depth before the camera, so this also pins the default
    // distance to 5.
    EXPECT_NEAR(camera->WorldToScreenPoint(hand->transform().position()).z, 5, 1e-3f);
}

TEST_F(VideoHandControllerTest, TipsForwardOnTapAndBackOnRelease) {
    h.Press({270, 480});
    h.StepSeconds(0.1f);
    const float halfway = view->transform().localEulerAngles().x;
    EXPECT_GT(halfway, 1);
    // Just below the full 30 degrees, so a view that snaps to its end pose fails here.
    EXPECT_LT(halfway, 29.9f);
    h.StepSeconds(0.15f);
    EXPECT_NEAR(view->transform().localEulerAngles().x, 30, 1e-2f);
    EXPECT_NEAR(circle->transform().localScale().x, 0.058f, 1e-5f);

    h.Release({270, 480});
    h.StepSeconds(0.05f);
    // Only 0.05 s after the release the way back is still running. If it went on beside the new
    // tip, the view would not settle at 30.
    h.Press({270, 480});  // a quick second tap takes over from the way back
    h.StepSeconds(0.25f);
    EXPECT_NEAR(view->transform().localEulerAngles().x, 30, 1e-2f);
    h.Release({270, 480});
    h.StepSeconds(0.25f);
    const float x = view->transform().localEulerAngles().x;
    // Euler angles may come back in the range 0 to 360, so a tiny negative tilt reads as 359.995.
    // Subtracting 360 gives -0.005, which passes.
    EXPECT_NEAR(x > 180 ? x - 360 : x, 0, 1e-2f);
    EXPECT_NEAR(circle->transform().localScale().x, 0, 1e-5f);
}

}  // namespace
