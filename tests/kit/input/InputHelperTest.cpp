// The pointer's ray against a horizontal plane at a chosen object's height.
#include "kit/input/InputHelper.h"

#include "engine/core/Transform.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

using InputHelperTest = InputFixture;

// Each row poses the camera and the plane, runs a frame with the pointer at a pixel and asks for
// the meeting point. Two facts pin that point down without repeating the helper's arithmetic: it
// has the plane's height, and it lies on the line through the pointer.
TEST_F(InputHelperTest, MeetsTheHorizontalPlaneAtTheObjectsHeight) {
    engine::SceneObject& plane = scene().CreateObject("Plane");
    struct Case {
        const char* name;
        Vector3 cameraAt, cameraEuler;
        Vector2 pointer;
        Vector3 planeAt;  // only its height counts
    };
    const Case cases[] = {
        {"looking down at 45 degrees, centre", {0, 10, -10}, {45, 0, 0}, {270, 480}, {0, 0, 0}},
        {"a raised plane, moved aside", {0, 10, -10}, {45, 0, 0}, {270, 480}, {5, 2, 9}},
        {"off centre", {0, 10, -10}, {45, 0, 0}, {100, 700}, {0, 0, 0}},
        {"turned camera", {3, 6, 1}, {60, 120, 0}, {400, 300}, {0, -1, 0}},
        // Pointing above the horizon: the line meets the plane behind the camera.
        {"above the horizon", {0, 5, 0}, {-10, 0, 0}, {270, 480}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition(c.cameraAt);
        camera->transform().SetEulerAngles(c.cameraEuler);
        plane.transform().SetPosition(c.planeAt);
        game.platform().SetPointer(c.pointer, false);
        // The helper is given no pixel, so the pointer must be in place and a frame run before the
        // call.
        game.Step();
        const Vector3 hit = InputHelper::GetPlaneYIntersection(*camera, plane.transform());
        EXPECT_NEAR(hit.y, c.planeAt.y, 1e-4f);
        // The point lies on the line through the pointer: the camera shows it there.
        const Vector3 screen = camera->WorldToScreenPoint(hit);
        // In the last row the view rises 10 degrees from height 5, so its line meets y = 0 about
        // 28.8 units behind the camera and the depth is negative.
        const float side = screen.z > 0 ? 1.0f : -1.0f;  // mirrored behind the camera
        EXPECT_GT(screen.z * side, 0);
        if (side > 0) {
            EXPECT_NEAR(screen.x, c.pointer.x, 1e-2f);
            EXPECT_NEAR(screen.y, c.pointer.y, 1e-2f);
        }
        const engine::Ray ray = camera->ScreenPointToRay({c.pointer.x, c.pointer.y, 0});
        const Vector3 along = engine::math::Normalized(hit - ray.origin);
        // The dot product is 1 for a hit in front and -1 for one behind; the absolute value
        // accepts both.
        EXPECT_NEAR(std::abs(glm::dot(along, ray.direction)), 1, 1e-4f);
    }
    // The plane is still at y = 0 from the last row. From 10 up and 10 back, a view 45 degrees
    // down meets it at the origin.
    camera->transform().SetPosition({0, 10, -10});
    camera->transform().SetEulerAngles({45, 0, 0});
    game.platform().SetPointer({270, 480}, false);
    game.Step();
    ExpectNear(InputHelper::GetPlaneYIntersection(*camera, plane.transform()), {0, 0, 0});
}

// The camera looks level from 4 units above the plane, so the ray's y direction is 0 and no
// distance along it gets there. The expected answer is the ray's origin with its y replaced by the
// plane's height, 3.
TEST_F(InputHelperTest, GivesAFinitePointForARayAlongThePlane) {
    engine::SceneObject& plane = scene().CreateObject("Plane");
    plane.transform().SetPosition({0, 3, 0});
    camera->transform().SetPosition({2, 7, -4});  // looking straight along +Z
    game.platform().SetPointer({270, 480}, false);
    game.Step();
    const Vector3 hit = InputHelper::GetPlaneYIntersection(*camera, plane.transform());
    const engine::Ray ray = camera->ScreenPointToRay({270, 480, 0});
    ExpectNear(hit, {ray.origin.x, 3, ray.origin.z});
}

}  // namespace
}  // namespace kit_testing
