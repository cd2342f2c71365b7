/*
 * Steps a physics scene and compares bodies with values worked out by hand. Ball and Ground build
 * the usual setup, and each test then moves time on in one of two ways: StepSeconds for spans of
 * ordinary frames, where tolerances are wide, or FixedStep for exactly one physics step, where
 * velocities can be checked closely. Loops over cases remove their body before the next case, so
 * bodies do not meet.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

class RigidbodyTest : public ::testing::Test {
  protected:
    // The radius of 0.5 is what the tests count on: a ball at rest on the ground has its centre at
    // y = 0.5.
    Rigidbody& Ball(Vector3 at, float mass = 1) {
        SceneObject& o = game.scene().CreateObject("Ball");
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>().SetRadius(0.5f);
        auto& body = o.AddComponent<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
    SceneObject& Ground() {
        SceneObject& o = game.scene().CreateObject("Ground");
        o.SetTag("Ground");
        // The box is 1 thick, so lowering its centre by half puts the top face at y = 0.
        o.transform().SetPosition({0, -0.5f, 0});
        o.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        return o;
    }
    // One fixed step: a frame of exactly the fixed delta.
    void FixedStep() {
        // With frames of 1/60 s, a step of 0.02 s would fall in some frames and not in others.
        // Making the two equal ties one step to one frame.
        game.platform().SetStep(Time::fixedDeltaTime());
        game.Step();
    }

    testing::Harness game;
};

TEST_F(RigidbodyTest, FallsUnderGravityAndRestsOnTheGround) {
    Ground();
    Rigidbody& ball = Ball({0, 5, 0});
    game.StepSeconds(0.5f);
    // Semi-implicit Euler at 0.02 s lands a little below the exact 5 - g t^2 / 2.
    EXPECT_NEAR(ball.transform().position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.5f, 0.2f);

    game.StepSeconds(3);
    // By now the ball has landed: its centre is one radius above the ground, and neither speed nor
    // sideways drift is left over from the impact.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(ball.velocity()), 0, 0.05f);
    EXPECT_NEAR(ball.transform().position().x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWallThatADiscreteOnePassesThrough) {
    // A wall 0.2 thick at x = 5 and balls of radius 0.5 at 150 units per second: 3 units a
    // step, six times their radius. Thrown at it and along it (the sweep must not stop a body
    // that misses the wall), and slowly, below the motion threshold.
    SceneObject& wall = game.scene().CreateObject("Wall");
    wall.transform().SetPosition({5, 0, 0});
    wall.AddComponent<BoxCollider>().SetSize({0.2f, 4, 4});
    struct Case {
        const char* name;
        CollisionDetectionMode mode;
        Vector3 start, velocity;
        // At 150 units per second a free ball covers 30 units in 0.2 s, inside 20 to 40. A stopped
        // one has its centre at most at 4.9 - 0.5 = 4.4, the near face less the radius, plus 0.05
        // of slack. The low bound of -40 lets it bounce back.
        float endXMin, endXMax;  // where the ball is 0.2 s later
    };
    const Case cases[] = {
        {"discrete, through", CollisionDetectionMode::Discrete, {0, 0, 0}, {150, 0, 0}, 20, 40},
        {"continuous, stopped",
         CollisionDetectionMode::Continuous,
         {0, 0, 0},
         {150, 0, 0},
         -40,
         4.45f},
        {"continuous, past the wall",
         CollisionDetectionMode::Continuous,
         {0, 0, 10},
         {150, 0, 0},
         20,
         40},
        {"continuous, slow", CollisionDetectionMode::Continuous, {0, 0, 0}, {10, 0, 0}, -40, 4.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& ball = Ball(c.start);
        ball.SetUseGravity(false);
        // The discrete ball is tested at x = 3 and then at x = 6. There it spans 2.5 to 3.5 and
        // 5.5 to 6.5, so it never overlaps the wall at 4.9 to 5.1.
        ball.SetCollisionDetectionMode(c.mode);
        EXPECT_EQ(ball.collisionDetectionMode(), c.mode);
        ball.SetVelocity(c.velocity);
        for (int step = 0; step < 10; ++step) FixedStep();
        EXPECT_GE(ball.transform().position().x, c.endXMin);
        EXPECT_LE(ball.transform().position().x, c.endXMax);
        // Destroy would keep the ball until the end of a frame, and it would still be there when
        // the next case steps its own ball.
        game.scene().DestroyImmediate(ball.gameObject());
    }
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAsTheirDefinitionSays) {
    // Mass 2, vector (4, 0, 0), one fixed step of 0.02 s, no gravity.
    struct Case {
        ForceMode mode;
        // Force and Acceleration wait for the step, so nothing shows yet. Impulse and
        // VelocityChange act inside the call; only Force and Impulse divide by the mass.
        float atOnce;     // velocity right after the call
        // Force gives 4 / 2 * 0.02 = 0.04 and Acceleration 4 * 0.02 = 0.08. The other two keep
        // what they had, as no step length enters into them.
        float afterStep;  // after one step
    };
    const Case cases[] = {
        {ForceMode::Force, 0, 4.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 0, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2, 4.0f / 2},
        {ForceMode::VelocityChange, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody& body = Ball({0, 10, 0}, 2);
        body.SetUseGravity(false);
        body.AddForce({4, 0, 0}, c.mode);
        EXPECT_NEAR(body.velocity().x, c.atOnce, 1e-5f);
        FixedStep();
        EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
        FixedStep();  // continuous modes apply for one step only
        EXPECT_NEAR(body.velocity().x, c.afterStep, 1e-5f);
        EXPECT_NEAR(body.velocity().y, 0, 1e-6f);
        game.scene().DestroyImmediate(body.gameObject());
    }
}

TEST_F(RigidbodyTest, TorquesTurnTheBodyAndFrozenRotationIgnoresThem) {
    Rigidbody& body = Ball({0, 10, 0});
    body.SetUseGravity(false);
    // Drag would eat into the spin and blur the sum below: 2 at once plus 1 * 0.02 from the step
    // makes 2.02.
    body.SetAngularDrag(0);
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body.angularVelocity().y, 2, 1e-5f);
    body.AddTorque({0, 1, 0}, ForceMode::Acceleration);
    FixedStep();
    EXPECT_NEAR(body.angularVelocity().y, 2.02f, 1e-4f);
    EXPECT_GT(body.transform().eulerAngles().y, 0.0f);

    body.SetFreezeRotation(true);
    body.AddTorque({5, 0, 0}, ForceMode::VelocityChange);
    // Freezing must both clear the spin of 2.02 about y that was already there and refuse the new
    // torque about x.
    EXPECT_EQ(body.angularVelocity(), Vector3(0));
}

TEST_F(RigidbodyTest, RotationFrozenAboutSomeAxesTurnsAboutTheOthersOnly) {
    // Each way of turning a body, with x and z frozen (a character that must stay upright).
    struct Case {
        const char* name;
        void (*turn)(Rigidbody&);
    };
    const Case cases[] = {
        {"angular velocity",
         [](Rigidbody& b) {
             b.SetAngularVelocity({1, 2, 3});
         }},
        {"torque, at once",
         [](Rigidbody& b) {
             b.AddTorque({1, 2, 3}, ForceMode::VelocityChange);
         }},
        {"torque, over a step",
         [](Rigidbody& b) {
             // Over one step of 0.02 s this adds (1, 2, 3), the same as the other two cases, so
             // one set of checks serves all three.
             b.AddTorque({50, 100, 150}, ForceMode::Acceleration);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = Ball({0, 10, 0});
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        body.SetFreezeRotationAxes(true, false, true);
        // This flag speaks for rotation as a whole, so it stays false while one axis is free.
        EXPECT_FALSE(body.freezeRotation());
        c.turn(body);
        FixedStep();
        const Vector3 w = body.angularVelocity();
        // Exactly zero, not nearly: even a small leftover about x or z would add up over many
        // steps and tip the body over.
        EXPECT_EQ(w.x, 0);
        EXPECT_EQ(w.z, 0);
        EXPECT_NEAR(w.y, 2, 1e-3f);
        EXPECT_NEAR(body.transform().up().y, 1, 1e-5f) << "still upright";
        EXPECT_GT(body.transform().eulerAngles().y, 0.0f) << "but turned";
        game.scene().DestroyImmediate(body.gameObject());
    }
}

TEST_F(RigidbodyTest, GravityOffKinematicAndTeleportedBodiesStayWhereCodePutsThem) {
    Rigidbody& floating = Ball({0, 10, 0});
    floating.SetUseGravity(false);
    Rigidbody& kinematic = Ball({5, 10, 0});
    kinematic.SetIsKinematic(true);
    // A body that obeyed this would be about 100 units higher after the second stepped below.
    kinematic.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10);
    EXPECT_FLOAT_EQ(kinematic.transform().position().y, 10);

    // Moving the transform directly must carry the body along: the next step has to start from y =
    // 20 and not put the old position back.
    floating.transform().SetPosition({0, 20, 0});
    floating.SetVelocity({1, 0, 0});
    FixedStep();
    EXPECT_NEAR(floating.transform().position().y, 20, 1e-5f);
    EXPECT_NEAR(floating.transform().position().x, 0.02f, 1e-5f);

    floating.SetUseGravity(true);
    FixedStep();
    EXPECT_LT(floating.velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, AColliderAddedAfterTheBodyJoinsIt) {
    Ground();
    SceneObject& o = game.scene().CreateObject("Late");
    o.transform().SetPosition({0, 3, 0});
    Rigidbody& body = o.AddComponent<Rigidbody>();
    // The collider comes second on purpose. It has to find the body already on the object, or the
    // body would have no shape and fall through the ground.
    o.AddComponent<BoxCollider>();
    EXPECT_EQ(o.GetComponent<BoxCollider>()->attachedRigidbody(), &body);
    game.StepSeconds(3);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.05f);

    // Without its body the collider stays as a static one.
    game.scene().Destroy(body);
    game.Step();
    EXPECT_EQ(o.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 10, 0}, {0, -1, 0}}, hit, 100));
    // The ray comes down from y = 10 and meets this box before the ground beneath it, which shows
    // that the collider still takes part in queries without its body.
    EXPECT_EQ(&hit.gameObject(), &o);
}

}  // namespace
}  // namespace engine
