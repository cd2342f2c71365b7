/*
 * Checks the meeting of a ray with a circle in the x-y plane, first through the static call on a
 * table of rays, then through a component that a scene has built. In both tests t1 is the larger
 * parameter, where the line leaves the circle, and t2 the smaller, where it enters.
 */
#include <gtest/gtest.h>

#include "kit/motion/RaySphereIntersection.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Ray;
using engine::Vector2;
using engine::Vector3;

TEST(RaySphereIntersection, CrossingMissTangentBehindAndInside) {
    constexpr float kNone = -999;  // left alone without a meeting
    struct Row {
        const char* name;
        Ray ray;
        Vector2 center;
        float radius;
        bool meets;
        float t1, t2;
    };
    // Parameters count in lengths of the direction, which is not normalised: from x = -5 with
    // direction 2 the line enters at (-1 + 5) / 2 = 2 and leaves at (1 + 5) / 2 = 3. Meetings
    // behind the origin still count and come out negative.
    const Row rows[] = {
        {"crossing", {{-5, 0, 0}, {1, 0, 0}}, {0, 0}, 1, true, 6, 4},
        {"crossing, long direction", {{-5, 0, 0}, {2, 0, 0}}, {0, 0}, 1, true, 3, 2},
        {"crossing off the origin", {{1, -4, 0}, {0, 1, 0}}, {1, 2}, 2, true, 8, 4},
        {"z plays no part", {{-5, 0, 7}, {1, 0, 3}}, {0, 0}, 1, true, 6, 4},
        {"miss", {{-5, 2, 0}, {1, 0, 0}}, {0, 0}, 1, false, kNone, kNone},
        {"tangent", {{-5, 1, 0}, {1, 0, 0}}, {0, 0}, 1, true, 5, 5},
        {"behind the origin", {{5, 0, 0}, {1, 0, 0}}, {0, 0}, 1, true, -4, -6},
        {"origin inside", {{0, 0, 0}, {0, 1, 0}}, {0, 0}, 1, true, 1, -1},
        {"no x-y direction", {{0, 0, 0}, {0, 0, 1}}, {0, 0}, 1, false, kNone, kNone},
    };
    for (const Row& row : rows) {
        float t1 = kNone, t2 = kNone;
        EXPECT_EQ(
            RaySphereIntersection::DetectIntersection(row.ray, row.center, row.radius, t1, t2),
            row.meets)
            << row.name;
        EXPECT_NEAR(t1, row.t1, 1e-4f) << row.name;
        EXPECT_NEAR(t2, row.t2, 1e-4f) << row.name;
    }
}

TEST(RaySphereIntersection, CreationPlacesTheCircleAndTheRayAtTheObject) {
    engine::testing::Harness game;
    engine::SceneObject& o = game.scene().Build("Demo", [](engine::SceneObject& root) {
        root.transform().SetPosition({10, 20, 0});
        auto& demo = root.AddComponent<RaySphereIntersection>();
        demo._radius = 2;
        demo._center = {0, 0, 0};
        demo._rayOrigin = {-6, 0, 0};
        demo._rayDirection = {1, 0, 0};
    });
    const auto& demo = *o.GetComponent<RaySphereIntersection>();
    // Centre and ray origin were given as offsets, and creation has added the object's position to
    // both: -6 + 10 = 4.
    EXPECT_EQ(demo._center, Vector3(10, 20, 0));
    EXPECT_EQ(demo._rayOrigin, Vector3(4, 20, 0));
    float t1 = 0, t2 = 0;
    ASSERT_TRUE(demo.DetectIntersection(t1, t2));
    // The circle spans x from 8 to 12 and the ray starts at 4, hence 12 - 4 = 8 and 8 - 4 = 4.
    EXPECT_NEAR(t1, 8, 1e-4f);
    EXPECT_NEAR(t2, 4, 1e-4f);
}

}  // namespace
