/*
 * Checks that the camera's conversions between world, screen, viewport and ray agree with each
 * other and with the matrices used for drawing. Most tests convert a point one way and back, or
 * compare two routes to the same value, on the harness's default portrait screen. The rest cover
 * which camera counts as the main one and how the aspect follows the screen, where a size change
 * is followed by a Step before it is read.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    // LookAt turns the object from its current position, so the position must be set first. The
    // default tag is the one Camera::main() searches for; pass another tag to make a camera it
    // must skip.
    Camera& MakeCamera(Vector3 at, Vector3 lookAt, const char* tag = "MainCamera") {
        SceneObject& o = game.scene().CreateObject("Camera");
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.transform().LookAt(lookAt);
        return o.AddComponent<Camera>();
    }

    testing::Harness game;  // 540 x 960 screen
};

TEST_F(CameraTest, AScreenPointFromACellCastsBackToTheSameCell) {
    // A 3 x 4 board seen from above and behind, as in play.
    Camera& camera = MakeCamera({0, 12, -9}, {0, 0, 1});
    std::vector<SceneObject*> cells;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            SceneObject& cell = game.scene().CreateObject("Cell");
            cell.SetTag(row < 2 ? "PlayerCell" : "OpponentCell");
            // Columns sit at x = -1.2, 0 and 1.2 and rows at z = 0 to 3.6. Cells are 1 wide on a
            // 1.2 pitch, so a gap of 0.2 separates neighbours and a ray aimed at one centre has a
            // single right answer.
            cell.transform().SetPosition({(column - 1) * 1.2f, 0, row * 1.2f});
            cell.AddComponent<BoxCollider>().SetSize({1, 0.2f, 1});
            cells.push_back(&cell);
        }
    for (SceneObject* cell : cells) {
        const Vector3 screen = camera.WorldToScreenPoint(cell->transform().position());
        EXPECT_GT(screen.z, 0.0f);
        RaycastHit hit;
        // No frame has been stepped, so the colliders must be found as soon as they are added. The
        // assert stops the test before hit is read after a miss.
        ASSERT_TRUE(Physics::Raycast(camera.ScreenPointToRay(screen), hit, 100));
        EXPECT_EQ(&hit.gameObject(), cell);
        EXPECT_EQ(hit.gameObject().tag(), cell->tag());
    }
}

TEST_F(CameraTest, ViewportEdgesCountAsInside) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    struct Case {
        Vector2 viewport;
    };
    const Case cases[] = {{{0, 0.5f}}, {{1, 0.5f}}, {{0.5f, 0}}, {{0.5f, 1}}, {{0, 0}}, {{1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.viewport.x) + "," +
                     ::testing::PrintToString(c.viewport.y));
        const Vector3 world = camera.ViewportToWorldPoint({c.viewport, 10});
        const Vector3 back = camera.WorldToViewportPoint(world);
        // Exact equality is intended. A caller testing for 0 <= x <= 1 would drop a point on the
        // border if the round trip returned slightly more than 1 or slightly less than 0.
        EXPECT_EQ(back.x, c.viewport.x);
        EXPECT_EQ(back.y, c.viewport.y);
        EXPECT_FLOAT_EQ(back.z, 10);
        EXPECT_TRUE(back.x >= 0 && back.x <= 1 && back.y >= 0 && back.y <= 1);
    }
    // The counterpart to the exact edges: a point only 0.001 outside must still come back greater
    // than 1, so the result may not simply be clamped into the range.
    const Vector3 beyond =
        camera.WorldToViewportPoint(camera.ViewportToWorldPoint({1.001f, 0.5f, 10}));
    EXPECT_GT(beyond.x, 1.0f);
}

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    Camera& camera = MakeCamera({1, 2, -5}, {1, 2, 0});
    // The screen's centre at depth 5 is straight ahead.
    const Vector3 ahead = camera.ScreenToWorldPoint({270, 480, 5});
    EXPECT_NEAR(glm::distance(ahead, Vector3(1, 2, 0)), 0, 1e-5f);
    const Vector3 screen = camera.WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(screen.x, 270, 1e-3f);
    EXPECT_NEAR(screen.y, 480, 1e-3f);
    EXPECT_FLOAT_EQ(screen.z, 5);
    // Up the screen is up the world, right is right (+X): the world is left-handed.
    EXPECT_GT(camera.WorldToScreenPoint({1, 3, 0}).y, 480);
    EXPECT_GT(camera.WorldToScreenPoint({2, 2, 0}).x, 270);
    // The top edge of the picture is at half the vertical field of view.
    const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1, 5});
    // The test relies on the default vertical field of view being 60 degrees. Half of it is 30, so
    // the top edge at depth 5 lies 5 * tan(30), about 2.89, above the camera's own height of 2.
    EXPECT_NEAR(top.y - 2, 5 * std::tan(30 * math::kDeg2Rad), 1e-4f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera.WorldToViewportPoint({1, 2, -10}).z, 0.0f);

    const Ray ray = camera.ScreenPointToRay({270, 480, 0});
    EXPECT_NEAR(glm::distance(ray.direction, Vector3(0, 0, 1)), 0, 1e-6f);
    // The ray starts on the near plane, not at the camera, so anything closer than that plane is
    // not hit.
    EXPECT_NEAR(ray.origin.z, -5 + camera.nearClipPlane(), 1e-6f);
}

TEST_F(CameraTest, MatricesMapViewSpaceAheadIntoOpenGlClipSpace) {
    Camera& camera = MakeCamera({0, 0, -3}, {0, 0, 1});
    const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // Does the perspective divide that the GPU performs after the vertex stage, giving coordinates
    // from -1 to 1 inside the picture.
    auto ndc = [&](Vector3 world) {
        const Vector4 clip = viewProjection * Vector4(world, 1);
        return Vector3(clip) / clip.w;
    };
    // OpenGL's depth range runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(ndc({0, 0, -3 + camera.nearClipPlane()}).z, -1, 1e-4f);
    EXPECT_NEAR(ndc({0, 0, -3 + camera.farClipPlane()}).z, 1, 1e-4f);
    const Vector3 right = ndc({1, 0, 0});
    EXPECT_GT(right.x, 0);  // +X stays on the right
    const Vector3 v = camera.WorldToViewportPoint({1, 0.5f, 0});
    // Multiplying by 0.5 and adding 0.5 turns the -1 to 1 range into the viewport's 0 to 1. If the
    // two routes differed, picking would no longer match the drawn picture.
    EXPECT_NEAR(ndc({1, 0.5f, 0}).x * 0.5f + 0.5f, v.x, 1e-5f);
    EXPECT_NEAR(ndc({1, 0.5f, 0}).y * 0.5f + 0.5f, v.y, 1e-5f);
    EXPECT_NEAR(glm::distance(Vector3(camera.cameraToWorldMatrix() * camera.worldToCameraMatrix() *
                                      Vector4(3, 4, 5, 1)),
                              Vector3(3, 4, 5)),
                0, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera({0, 0, 0}, {0, 0, 1}, "Untagged");
    Camera& first = MakeCamera({0, 0, 0}, {0, 0, 1});
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera is still disabled here, so the first is the one live candidate again. No
    // frame is stepped between these changes, so the lookup must reflect them at once.
    first.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &first);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    game.platform().SetScreenSize(1000, 500);
    game.Step();
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.SetAspect(1);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // Resetting returns to the current screen's 1000 / 500 = 2, not to the aspect the camera was
    // created with.
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
}

TEST_F(CameraTest, ANarrowerScreenThanTheMinimumAspectKeepsTheSidesInView) {
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0});
    camera.SetMinimumAspect(540.0f / 960.0f);
    // A point on the right edge of the reference-shaped picture.
    const Vector3 edge = camera.ViewportToWorldPoint({1, 0.5f, 10});
    const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1, 10});
    struct Case {
        int width, height;
        bool widened;
    };
    // 400 / 960 is about 0.42, below the minimum of 0.5625, so the vertical view must grow to keep
    // the sides. The other two are at or above the minimum and keep their vertical view.
    for (const Case c : {Case{400, 960, true}, Case{540, 960, false}, Case{960, 540, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        game.platform().SetScreenSize(c.width, c.height);
        game.Step();
        if (c.widened) {
            EXPECT_NEAR(camera.WorldToViewportPoint(edge).x, 1, 1e-4f);  // still on the edge
            EXPECT_LT(camera.WorldToViewportPoint(top).y, 1);            // more shown above
        } else {
            EXPECT_NEAR(camera.WorldToViewportPoint(top).y, 1, 1e-4f);  // the field of view
        }
        // Rays and the drawn picture agree whatever the shape.
        const Matrix4 vp = camera.projectionMatrix() * camera.worldToCameraMatrix();
        // The widening has to reach the projection matrix as well as the point conversions, or the
        // drawn edge would drift away from the computed one.
        const Vector4 clip = vp * Vector4(edge, 1);
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, camera.WorldToViewportPoint(edge).x, 1e-4f);
        EXPECT_NEAR(glm::distance(camera.ScreenPointToRay(camera.WorldToScreenPoint(top)).direction,
                                  glm::normalize(top - camera.transform().position())),
                    0, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
