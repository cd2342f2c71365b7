/*
 * Checks the point queries on a turned box and the component that supplies such a box from a scene
 * object. The query tests build boxes directly from orientation, centre and full size, and place
 * their points through the same rotation, so expected values can be written in the box's own
 * frame. The component tests read GetOBB, which returns a stored box that later moves of the
 * object do not change until OnValidate rebuilds it.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "kit/motion/OrientedBoundingBoxBehavior.h"
#include "kit/motion/OrientedBoundingBoxExtension.h"
#include "tests/kit/VectorExpect.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Quaternion;
using engine::Vector3;
using kit_testing::ExpectWithin;
namespace math = engine::math;

TEST(OrientedBoundingBox, FacesAndCornersCountAsInside) {
    // Axis-aligned with exact halves, so a face point is exactly half a size out.
    const OrientedBoundingBox box{math::Identity(), {1, 2, 3}, {2, 4, 6}};
    struct Row {
        Vector3 point;
        bool inside;
    };
    // The box spans 0 to 2 on x, 0 to 4 on y and 0 to 6 on z. Each outside row leaves it on one
    // axis only, so a missing test on that axis would show.
    const Row rows[] = {
        {{1, 2, 3}, true},       {{2, 2, 3}, true},        {{0, 2, 3}, true},
        {{1, 4, 3}, true},       {{1, 0, 3}, true},        {{1, 2, 6}, true},
        {{1, 2, 0}, true},       {{2, 4, 6}, true},        {{0, 0, 0}, true},
        {{2.001f, 2, 3}, false}, {{1, -0.001f, 3}, false}, {{1, 2, 6.001f}, false},
        {{-5, 2, 3}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(OrientedBoundingBoxExtension::Contains(box, row.point), row.inside)
            << row.point.x << ", " << row.point.y << ", " << row.point.z;
}

TEST(OrientedBoundingBox, ContainsFollowsTheBoxsOwnAxes) {
    const Quaternion turn = math::Euler(0, 45, 0);
    // In the turned box's frame the world offset (0.9, 0, 2.9) becomes about (-1.41, 0, 2.69),
    // past the half width of 1. Turning the offset along with the box brings it back inside.
    const OrientedBoundingBox box{turn, {1, 2, 3}, {2, 4, 6}};
    const Vector3 c = box.center;
    // Inside the unturned box, outside the turned one, and the other way round.
    EXPECT_FALSE(OrientedBoundingBoxExtension::Contains(box, c + Vector3(0.9f, 0, 2.9f)));
    EXPECT_TRUE(OrientedBoundingBoxExtension::Contains(box, c + turn * Vector3(0.9f, 0, 2.9f)));
    EXPECT_TRUE(OrientedBoundingBoxExtension::Contains(box, c + turn * Vector3(-0.99f, 1.99f, 0)));
    // The half depth is 3, so 3.01 along the box's own z is just outside.
    EXPECT_FALSE(OrientedBoundingBoxExtension::Contains(box, c + turn * Vector3(0, 0, 3.01f)));
}

TEST(OrientedBoundingBox, ClosestPointClampsOntoTheBox) {
    const Quaternion turn = math::Euler(0, 45, 0);
    const OrientedBoundingBox box{turn, {1, 2, 3}, {2, 4, 6}};
    const Vector3 c = box.center;
    struct Row {
        Vector3 local;     // the query, in the box's own frame
        Vector3 expected;  // the answer, in the same frame
    };
    // Each local axis is clamped on its own to ±1, ±2 and ±3. The point (0.2, -9, 1) changes only
    // in y, while (4, 7, -8) is clamped on all three and ends on a corner.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 0}},          // the centre
        {{0.5f, -1, 2}, {0.5f, -1, 2}},  // inside: the point itself
        {{1, 2, 3}, {1, 2, 3}},          // a corner
        {{5, 0, 0}, {1, 0, 0}},          // beyond the right face
        {{0.2f, -9, 1}, {0.2f, -2, 1}},  // below the bottom face
        {{4, 7, -8}, {1, 2, -3}},        // beyond a corner: the corner
    };
    for (const Row& row : rows) {
        const Vector3 closest =
            OrientedBoundingBoxExtension::ClosestPoint(box, c + turn * row.local);
        ExpectWithin(closest, c + turn * row.expected);
        // Rounding in the rotation can leave a surface point a hair outside, so it is drawn
        // slightly towards the centre before the test.
        EXPECT_TRUE(OrientedBoundingBoxExtension::Contains(box, closest * 0.9999f + c * 0.0001f));
    }
}

TEST(OrientedBoundingBoxBehavior, TakesEachPartFromTheObjectOrTheDesignersValue) {
    engine::testing::Harness game;
    struct Row {
        bool orientation, center, size;
    };
    // The mixed rows show that each switch selects its own part without affecting the others.
    const Row rows[] = {
        {true, true, true}, {false, false, false}, {true, false, true}, {false, true, false}};
    const Quaternion objectRotation = math::Euler(0, 30, 10);
    const Vector3 objectPosition(5, 1, -2), objectScale(2, 3, 4);
    for (const Row& row : rows) {
        // The switches and values are set inside the callback because the box is computed from
        // them before the test first asks for it.
        engine::SceneObject& o = game.scene().Build("Box", [&](engine::SceneObject& root) {
            root.transform().SetPosition(objectPosition);
            root.transform().SetRotation(objectRotation);
            root.transform().SetLocalScale(objectScale);
            auto& b = root.AddComponent<OrientedBoundingBoxBehavior>();
            b._orientationFromGO = row.orientation;
            b._eulerOrientation = {90, 0, 0};
            b._centerFromGO = row.center;
            b._center = {0, 7, 0};
            b._sizeFromGO = row.size;
            b._size = {1, 1, 1};
        });
        const OrientedBoundingBox box = o.GetComponent<OrientedBoundingBoxBehavior>()->GetOBB();
        // The angle between the rotations is compared, not their components, since q and -q would
        // differ in every component.
        EXPECT_LT(
            math::Angle(box.orientation, row.orientation ? objectRotation : math::Euler(90, 0, 0)),
            0.01f);
        ExpectWithin(box.center, row.center ? objectPosition : Vector3(0, 7, 0));
        // The object's scale is taken as the full size, not as half sizes.
        ExpectWithin(box.size, row.size ? objectScale : Vector3(1));
    }
}

TEST(OrientedBoundingBoxBehavior, KeepsItsBoxUntilRebuiltAfterAMove) {
    engine::testing::Harness game;
    engine::SceneObject& o = game.scene().Build("Box", [](engine::SceneObject& root) {
        auto& b = root.AddComponent<OrientedBoundingBoxBehavior>();
        b._centerFromGO = true;
        b._size = {1, 1, 1};
    });
    auto& behavior = *o.GetComponent<OrientedBoundingBoxBehavior>();
    // The box was built with the object at the origin, so after this move and a frame its centre
    // is still expected at zero.
    o.transform().SetPosition({3, 0, 0});
    game.Step();
    ExpectWithin(behavior.GetOBB().center, Vector3(0));
    behavior.OnValidate();
    ExpectWithin(behavior.GetOBB().center, Vector3(3, 0, 0));
    // This is a corner of the unit box round (3, 0, 0), so the rebuilt box must have kept its size
    // as well as found the new centre.
    EXPECT_TRUE(OrientedBoundingBoxExtension::Contains(behavior.GetOBB(), {3.5f, 0.5f, -0.5f}));
}

}  // namespace
