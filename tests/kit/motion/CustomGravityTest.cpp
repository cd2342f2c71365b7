/*
 * Lets free balls be pushed by CustomGravity alone and compares the speed they gain with the
 * physics time that really ran. Ball builds a body with the world's gravity switched off, and
 * RunFixedSeconds reads the fixed clock round a run, so expectations scale with completed physics
 * steps instead of the frame time asked for. The start-up test uses its own harness with one step
 * per frame, where pushes can be counted exactly.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "kit/motion/CustomGravity.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

class CustomGravityTest : public ::testing::Test {
  protected:
    // A free ball of `mass` with the world's gravity off, so that only the component pushes it.
    CustomGravity& Ball(float mass, Vector3 at = {0, 0, 0}) {
        engine::SceneObject& o = game.scene().Build("Ball", [&](engine::SceneObject& root) {
            root.transform().SetPosition(at);
            auto& body = root.AddComponent<Rigidbody>();
            body.SetMass(mass);
            body.SetUseGravity(false);
            root.AddComponent<engine::SphereCollider>();
            root.AddComponent<CustomGravity>();
        });
        return *o.GetComponent<CustomGravity>();
    }
    // Physics time that passes while running `seconds` of frames.
    float RunFixedSeconds(float seconds) {
        // Frame time and physics time need not advance together, so the fixed clock's difference
        // is returned instead of the seconds requested.
        const double before = game.scene().clock().fixedTime;
        game.StepSeconds(seconds);
        return static_cast<float>(game.scene().clock().fixedTime - before);
    }
    engine::testing::Harness game;
};

TEST_F(CustomGravityTest, PushesEveryStepInItsForceMode) {
    const float mass = 2;
    const Vector3 force(0, -9.81f, 0);
    struct Row {
        ForceMode mode;
        Vector3 velocityPerStep;  // what one physics step adds
    };
    const float step = game.scene().clock().fixedDeltaTime;
    // With mass 2, Force adds 4.905 per second and Impulse 4.905 per step, while VelocityChange
    // adds the full 9.81 per step whatever the mass.
    const Row rows[] = {
        {ForceMode::Acceleration, force * step},  // the default: mass plays no part
        {ForceMode::Force, force / mass * step},
        {ForceMode::Impulse, force / mass},
        {ForceMode::VelocityChange, force},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Ten units between neighbours keep the balls from touching as they fall at very different
        // speeds.
        CustomGravity& gravity = Ball(mass, {10.0f * i, 0, 0});
        gravity.forceMode = rows[i].mode;
        ASSERT_NE(gravity.Body(), nullptr);
    }
    const float steps = RunFixedSeconds(0.5f) / step;
    // Results are matched to rows by index, which relies on the components being found in the
    // order they were created.
    const auto bodies = game.scene().FindObjectsOfType<CustomGravity>();
    ASSERT_EQ(bodies.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Vector3 v = bodies[i]->Body()->velocity();
        // The tolerance grows with the speed, as the rows differ widely. A ball that never moved
        // gets a tolerance of zero and fails.
        EXPECT_NEAR(v.y, rows[i].velocityPerStep.y * steps, 1e-3f * std::abs(v.y)) << "row " << i;
        EXPECT_NEAR(v.x, 0, 1e-4f);
    }
}

TEST_F(CustomGravityTest, DefaultsToEarthGravityAsAnAccelerationAndSetYGravityChangesIt) {
    CustomGravity& heavy = Ball(50);
    // The masses differ 500 times, so equal speeds show that the default mode ignores mass.
    CustomGravity& light = Ball(0.1f, {5, 0, 0});
    float elapsed = RunFixedSeconds(0.5f);
    EXPECT_NEAR(heavy.Body()->velocity().y, -9.81f * elapsed, 1e-3f);
    EXPECT_NEAR(light.Body()->velocity().y, -9.81f * elapsed, 1e-3f);

    light.SetYGravity(4);  // now it rises
    // The fall so far is wiped out, so that the second run measures the new gravity alone.
    light.Body()->SetVelocity(Vector3(0));
    elapsed = RunFixedSeconds(0.5f);
    EXPECT_NEAR(light.Body()->velocity().y, 4 * elapsed, 1e-3f);
    EXPECT_EQ(light.force, Vector3(0, 4, 0));
}

TEST_F(CustomGravityTest, PushesInEveryPhysicsStepFromTheFrameItStartsIn) {
    // One 0.02 s step per frame: a ball placed before the first frame is pushed 50 times in
    // 50 frames, and one placed mid-run as many times as frames run after it.
    engine::testing::Harness steady(0.02f);
    const auto ball = [&](float x) {
        CustomGravity* gravity = nullptr;
        steady.scene().Build("Ball", [&](engine::SceneObject& root) {
            root.transform().SetPosition({x, 0, 0});
            root.AddComponent<Rigidbody>().SetUseGravity(false);
            root.AddComponent<engine::SphereCollider>();
            gravity = &root.AddComponent<CustomGravity>();
        });
        return gravity;
    };
    CustomGravity* first = ball(0);
    steady.Step(20);
    CustomGravity* late = ball(5);
    steady.Step(30);
    const float perStep = 9.81f * 0.02f;
    // The first ball gets 20 + 30 pushes of 0.1962, about -9.81 in all; the late one gets 30,
    // about -5.886.
    EXPECT_NEAR(first->Body()->velocity().y, -50 * perStep, 1e-3f);
    EXPECT_NEAR(late->Body()->velocity().y, -30 * perStep, 1e-3f);
}

TEST_F(CustomGravityTest, WithoutABodyItDoesNothing) {
    engine::SceneObject& o = game.scene().Build(
        "Plain", [](engine::SceneObject& root) { root.AddComponent<CustomGravity>(); });
    // Frames must run through without a body to push, leaving the object where it was.
    game.StepSeconds(0.2f);
    EXPECT_EQ(o.GetComponent<CustomGravity>()->Body(), nullptr);
    EXPECT_EQ(o.transform().position(), Vector3(0));
}

}  // namespace
