/*
 * Checks that a rotator turns its object about the object's own axis, by minus the rate times the
 * speed factor times the elapsed time. The first test compares local rotations over a table of
 * rates, factors, axes and starting poses; the second fixes the sense of the turn by looking at
 * the forward direction.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "kit/motion/Rotator.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

TEST(Rotator, TurnsAboutItsOwnAxisByMinusRateTimesFactorTimesTime) {
    struct Row {
        const char* name;
        float rate, factor;
        Vector3 axis;
        Quaternion start;  // local rotation under a turned parent
    };
    const Row rows[] = {
        {"no factor given: still", 90, 0, {0, 1, 0}, math::Identity()},
        {"a quarter turn a second", 90, 1, {0, 1, 0}, math::Identity()},
        {"factor doubles the rate", 45, 2, {1, 0, 0}, math::Identity()},
        {"negative factor: the other way", 30, -1.5f, {0, 1, 0}, math::Identity()},
        {"own axis of a rolled object", 60, 1, {0, 1, 0}, math::Euler(0, 0, 90)},
        {"unnormalised axis", 90, 1, {0, 0, 3}, math::Euler(20, 0, 0)},
    };
    for (const Row& row : rows) {
        engine::testing::Harness game;
        engine::SceneObject& parent = game.scene().CreateObject("Parent");
        // The parent's turn must have no influence, which is why local rotations are compared
        // below.
        parent.transform().SetRotation(math::Euler(0, 40, 0));
        engine::SceneObject& o = game.scene().Build(
            "Spinner",
            [&](engine::SceneObject& root) {
                root.transform().SetLocalRotation(row.start);
                auto& rotator = root.AddComponent<Rotator>();
                rotator._rotationAnglePerSecond = row.rate;
                rotator.speedFactor = row.factor;
                rotator._axis = row.axis;
            },
            &parent.transform());
        const float before = game.time();
        game.StepSeconds(1);
        // Uses the time that really passed, as whole frames need not add up to exactly one second.
        // A rate of 45 with a factor of 2 gives -90 degrees after 1 s.
        const float degrees = -row.rate * row.factor * (game.time() - before);
        // Multiplying on the right turns about the object's own axis: for the object rolled by 90
        // degrees, its y axis points along the parent's -x.
        const Quaternion expected = row.start * math::AngleAxis(degrees, row.axis);
        EXPECT_LT(math::Angle(o.transform().localRotation(), expected), 0.01f) << row.name;
    }
}

TEST(Rotator, APositiveRateSwingsForwardTowardsTheLeft) {
    engine::testing::Harness game;
    engine::SceneObject& o = game.scene().Build("Spinner", [](engine::SceneObject& root) {
        auto& rotator = root.AddComponent<Rotator>();
        rotator._rotationAnglePerSecond = 90;
        rotator.speedFactor = 1;
    });
    // The small margin keeps rounding in the summed time from costing one more frame, which would
    // add to the angle.
    game.StepUntil([&] { return game.time() >= 1.0f - 1e-4f; });
    const Vector3 forward = o.transform().forward();
    // After -90 degrees about y, forward has gone from +z to -x. The axis is not set here, so the
    // default one is tested as well.
    EXPECT_NEAR(forward.x, -1, 0.02f);
    EXPECT_NEAR(forward.z, 0, 0.02f);
}

}  // namespace
