/*
 * Checks the torque with which a stabilizer turns a tipped rigid body back until its up direction
 * lies along the free axis. The torque has a spring part, proportional to the tilt in radians with
 * a strength of 25, and a damping part, which opposes the angular velocity with a factor of 1. The
 * tests compare the computed torque at rest, the velocity it gives in a single physics step, the
 * damping alone, and the state after a long settling time.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "kit/motion/RigidbodyRotationStabilizer.h"
#include "tests/kit/VectorExpect.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using kit_testing::ExpectWithin;
namespace math = engine::math;

class StabilizerTest : public ::testing::Test {
  protected:
    // A weightless box floating free (no gravity, no angular drag), so that only the spring
    // turns it.
    RigidbodyRotationStabilizer& Box(Quaternion rotation, Vector3 freeAxes = {0, 1, 0},
                                     Vector3 at = {0, 0, 0}) {
        engine::SceneObject& o = game.scene().Build("Box", [&](engine::SceneObject& root) {
            root.transform().SetPosition(at);
            root.transform().SetRotation(rotation);
            root.AddComponent<engine::BoxCollider>().SetSize({1, 2, 0.5f});
            auto& body = root.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetAngularDrag(0);
            root.AddComponent<RigidbodyRotationStabilizer>()._freeAxes = freeAxes;
        });
        return *o.GetComponent<RigidbodyRotationStabilizer>();
    }
    engine::testing::Harness game{0.02f};  // one frame, one physics step
};

TEST_F(StabilizerTest, ATippedBodyIsPulledBackAboutTheTiltAxis) {
    const float step = game.scene().clock().fixedDeltaTime;
    struct Row {
        const char* name;
        float yaw;         // the heading, kept
        Vector3 tiltAxis;  // world axis of the tip
        float tilt;        // degrees
    };
    // The box's own right at a heading of 45 degrees; a tip about this world axis is a pure pitch
    // for that box.
    const Vector3 right45 = math::Euler(0, 45, 0) * Vector3(1, 0, 0);
    const Row rows[] = {
        {"rolled", 0, {0, 0, 1}, 30},
        {"pitched back", 0, {1, 0, 0}, -20},
        {"rolled, heading east", 90, {1, 0, 0}, 45},
        {"pitched, heading north-east", 45, right45, 60},
    };
    std::vector<RigidbodyRotationStabilizer*> boxes;
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The right-hand factor acts first: the box takes its heading, then tips about a world
        // axis. The expected torque therefore lies along tiltAxis whatever the yaw.
        const Quaternion pose =
            math::AngleAxis(rows[i].tilt, rows[i].tiltAxis) * math::Euler(0, rows[i].yaw, 0);
        // Boxes stand 5 apart because they share one scene and a contact would disturb their spin.
        boxes.push_back(&Box(pose, {0, 1, 0}, {5.0f * i, 0, 0}));
    }
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Spring only at rest: minus the tilt, in radians, times the strength of 25.
        const Vector3 expected = rows[i].tiltAxis * (-rows[i].tilt * math::kDeg2Rad * 25);
        ExpectWithin(boxes[i]->StabilizingTorque(), expected, 1e-3f);
    }
    for (RigidbodyRotationStabilizer* box : boxes)
        ASSERT_EQ(box->body()->angularVelocity(), Vector3(0));
    // The velocity expected below is that of exactly one physics step, so the clock is checked
    // before and after.
    const double before = game.scene().clock().fixedTime;
    game.Step();  // it starts in the first frame and takes part in that frame's physics step
    ASSERT_NEAR(game.scene().clock().fixedTime - before, step, 1e-6);
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Torque times step gives the velocity directly, with no mass or inertia in it. For the 30
        // degree roll that is -0.5236 * 25 = -13.09, and over a step of 0.02 s about -0.262 rad/s.
        // The box has unequal sides, so a division by its inertia would show up as a mismatch.
        const Vector3 expected = rows[i].tiltAxis * (-rows[i].tilt * math::kDeg2Rad * 25 * step);
        ExpectWithin(boxes[i]->body()->angularVelocity(), expected, 2e-3f);
    }
}

TEST_F(StabilizerTest, TurningAboutTheFreeAxisCostsNothingButSpinIsDamped) {
    struct Row {
        const char* name;
        Vector3 freeAxes;
        Quaternion pose;
    };
    // For the free axis x, the pose without spring torque is the one with the box's up along x,
    // not the upright one.
    const Quaternion upAlongX = math::LookRotation({0, 0, 1}, {1, 0, 0});
    const Row rows[] = {
        {"upright", {0, 1, 0}, math::Identity()},
        {"upright, turned", {0, 1, 0}, math::Euler(0, 70, 0)},
        {"free axis x, up along it", {1, 0, 0}, upAlongX},
        {"free axis x, turned about it", {1, 0, 0}, math::AngleAxis(30, {1, 0, 0}) * upAlongX},
    };
    for (const Row& row : rows) {
        RigidbodyRotationStabilizer& box = Box(row.pose, row.freeAxes);
        ExpectWithin(box.StabilizingTorque(), Vector3(0), 1e-3f);
        // Setting the velocity does not turn the box, so the spring part stays zero and only the
        // damper is measured.
        box.body()->SetAngularVelocity(row.freeAxes * 2.0f);
        ExpectWithin(box.StabilizingTorque(), row.freeAxes * -2.0f, 1e-3f);  // damper: -w * 1
        // The boxes of this table are built at the same spot, so each goes before the next one
        // comes.
        game.scene().DestroyImmediate(box.gameObject());
    }
}

TEST_F(StabilizerTest, ATippedBodySettlesUpright) {
    const Quaternion pose = math::AngleAxis(50, {1, 0, 1}) * math::Euler(0, 30, 0);
    RigidbodyRotationStabilizer& box = Box(pose);
    game.StepSeconds(12);  // lightly damped: it wobbles a while
    // Only the up direction is compared, since the heading about the free axis is not held.
    EXPECT_LT(math::Angle(box.transform().up(), {0, 1, 0}), 0.5f);
    // A box merely swinging through the upright pose would pass the angle check but not this one.
    EXPECT_LT(glm::length(box.body()->angularVelocity()), 0.02f);
}

}  // namespace
