/*
 * Checks the conversion of a screen point and a distance into a point in the camera's own space.
 * The fixture hangs the main camera under a rig, so a test moves, turns or scales the camera
 * through its parent. Results are compared with view sizes worked out by hand, then with round
 * trips through WorldToScreenPoint and the camera's transform, and last with the camera destroyed.
 */
#include "kit/camera/CameraProjector.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "engine/tween/TransformTweens.h"
#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Vector3;

using camera_testing::ExpectNear;

class CameraProjectorTest : public ::testing::Test {
  protected:
    CameraProjectorTest() {
        rig = &game.scene().CreateObject("Rig");
        engine::SceneObject& cameraObject = game.scene().CreateObject("Camera", &rig->transform());
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        projector = &game.scene().CreateObject("Projector").AddComponent<CameraProjector>();
        projector->_camera = camera;
        game.Step();
    }

    engine::testing::Harness game;  // 540 x 960
    engine::SceneObject* rig = nullptr;
    engine::Camera* camera = nullptr;
    CameraProjector* projector = nullptr;
};

TEST_F(CameraProjectorTest, ScreenPointsLandAtTheirPlaceInTheCameraFrame) {
    rig->transform().SetPosition({3, 4, -10});
    // At distance 5 half the view is 5 * tan(30) = 2.887 high, and 2.887 * 0.5625 = 1.624 wide.
    const float halfHeight = 5 * std::tan(30 * engine::math::kDeg2Rad);  // 60 degrees high
    const float halfWidth = halfHeight * 540.0f / 960.0f;
    struct Case {
        Vector3 screen;
        float distance;
        Vector3 local;
    };
    // The rig's position appears in no expected value, as the results are local to the camera.
    // (405, 240) lies half way from the centre to the right and bottom edges; at distance 10 the
    // view is twice as large as at 5, so 0.5 * 2 gives one whole halfWidth and halfHeight.
    const Case cases[] = {
        {{270, 480, 0}, 5, {0, 0, 5}},
        {{270, 480, 99}, 5, {0, 0, 5}},  // the screen point's own depth is not used
        {{540, 960, 0}, 5, {halfWidth, halfHeight, 5}},
        {{0, 0, 0}, 5, {-halfWidth, -halfHeight, 5}},
        {{405, 240, 0}, 10, {halfWidth, -halfHeight, 10}},
        {{270, 480, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.screen.x) + "," +
                     ::testing::PrintToString(c.screen.y) + " at " +
                     ::testing::PrintToString(c.distance));
        ExpectNear(projector->ConvertMousePositionToCameraSpace(c.screen, c.distance), c.local);
    }
}

TEST_F(CameraProjectorTest, FollowsAMovingTurningScaledCamera) {
    // The camera drifts and turns under a scaled rig while frames run; at every frame a world
    // point seen on screen converts to the camera-space point that lies on it, and a fixed
    // screen point keeps one camera-space place.
    rig->transform().SetLocalScale(Vector3(2));
    engine::tween::Move(rig->transform(), {6, 3, -4}, 1.0f);
    engine::tween::Rotate(rig->transform(), Vector3{20, 35, 10}, 1.0f);
    const Vector3 worldPoints[] = {{0, 0, 5}, {1, 2, 8}, {-2, -1, 12}};
    const Vector3 fixedScreen{100, 700, 0};
    // Taken before the tweens have moved anything; a result that mixed in the camera's world place
    // would drift away from it.
    const Vector3 fixedLocal = projector->ConvertMousePositionToCameraSpace(fixedScreen, 7);
    for (int frame = 0; frame < 50; ++frame) {
        game.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        const engine::Transform& cameraTransform = *projector->CameraTransform();
        for (const Vector3& world : worldPoints) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ASSERT_GT(screen.z, 0.0f);
            // The depth from WorldToScreenPoint serves as the distance. Under the rig's scale of 2
            // the local point must come out at half the world offset, or TransformPoint would
            // overshoot.
            const Vector3 local = projector->ConvertMousePositionToCameraSpace(screen, screen.z);
            ExpectNear(cameraTransform.TransformPoint(local), world);
            ExpectNear(camera->WorldToScreenPoint(cameraTransform.TransformPoint(local)), screen,
                       0.05f);
        }
        ExpectNear(projector->ConvertMousePositionToCameraSpace(fixedScreen, 7), fixedLocal);
    }
    // Guards against a camera that never moved, with which the loop would prove little: the full
    // move ends about 7.8 from the origin.
    EXPECT_GT(engine::math::Distance(camera->transform().position(), {0, 0, 0}), 5.0f);
}

TEST_F(CameraProjectorTest, WithoutACameraThereIsNoFrameToConvertInto) {
    EXPECT_EQ(CameraProjector::Instance(), projector);
    game.scene().Destroy(camera->gameObject());
    game.Step();
    EXPECT_EQ(projector->CameraTransform(), nullptr);
    ExpectNear(projector->ConvertMousePositionToCameraSpace({270, 480, 0}, 5), {0, 0, 0});
}

}  // namespace
