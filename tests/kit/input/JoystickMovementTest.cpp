// The floating stick's runner: turning outside the dead zone, the speed curve inside and out,
// the vertical velocity left alone, the release on the ground and in the air.
#include "kit/input/JoystickMovement.h"

#include "tests/kit/input/MoverFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

class JoystickMovementTest : public MoverFixture {
  protected:
    void Place(float feet, bool gravity) {
        scene().Build("Stick", [&](engine::SceneObject& o) {
            stick = &o.AddComponent<JoystickControl>();
            stick->_inputController = source;
        });
        scene().Build("Runner", [&](engine::SceneObject& o) {
            body = &RunnerBody(o, feet, gravity);
            mover = &o.AddComponent<JoystickMovement>();
            mover->_joystickControl = stick;
            mover->_rigidbody = body;
            mover->_speedFactor = engine::AnimationCurve::Linear(0, 0, 1, 1);
        });
        game.Step();
    }
    // One physics step reading the stick as the last move left it (the step of a frame comes
    // before the frame's pointer events; the source is silenced for that frame, so that a still
    // finger does not move the trailing base again).
    void StepFrozen() {
        source->IsInputEnabled = false;
        game.Step();
        source->IsInputEnabled = true;
    }
    void Hold(Vector3 at) {
        Move(at);
        StepFrozen();
    }

    JoystickControl* stick = nullptr;
    JoystickMovement* mover = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(JoystickMovementTest, RunsAtTheCurvesSpeedAndTurnsOnlyOutsideTheDeadZone) {
    Place(5, false);
    EXPECT_FALSE(mover->enabled()) << "idle until a tap";
    Tap({0, 0, 0});
    EXPECT_TRUE(mover->enabled());
    struct Row {
        const char* name;
        Vector3 finger;
        bool turns;
        Vector3 velocity;
    };
    // The curve is linear 0..1 and the speed 2, so the speed is 2 x DistanceFactor up to 2.
    const Row rows[] = {
        {"right, 0.4 of the radius", {0.5f, 0, 0}, true, {0.8f, 0, 0}},
        {"inside the dead zone: runs slowly, keeps its heading",
         {0.05f, 0, 0},
         false,
         {0.08f, 0, 0}},
        {"forward, 0.96 of the radius", {0, 0, 1.2f}, true, {0, 0, 1.92f}},
        // Factor 1.2 in the move that drags the base to (0, 0, 0.25): the curve holds 1.
        {"beyond the radius", {0, 0, 1.5f}, true, {0, 0, 2}},
        {"dead zone, backwards", {0, 0, 0.19f}, false, {0, 0, -0.096f}},
        {"left and back", {-0.6f, 0, -0.55f}, true, {-0.96f, 0, -1.28f}},  // arrow 1, factor 0.8
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Move(r.finger);
        const float yawBefore = Yaw(body->transform());
        StepFrozen();
        ExpectNear(body->velocity(), r.velocity, 1e-3f);
        // A fifth of the way towards the stick's heading in the step, or not at all.
        const Vector3 d = stick->Direction();
        const float heading = std::atan2(d.x, d.z) * engine::math::kRad2Deg;
        const float expected =
            r.turns ? yawBefore + 0.2f * engine::math::DeltaAngle(yawBefore, heading) : yawBefore;
        EXPECT_NEAR(engine::math::DeltaAngle(Yaw(body->transform()), expected), 0, 0.05f);
        EXPECT_EQ(stick->HasMoved(), r.turns);
    }
}

TEST_F(JoystickMovementTest, TheFirstTapOfItsLifeTakesHoldOfTheBodyInTheNextPhysicsStep) {
    // A body drifting sideways: the tap clears the stick, so the mover's first step stops the
    // drift (a speed of 0 in no direction) and the move after it runs.
    Place(5, false);
    body->SetVelocity({3, 0, 0});
    Tap({0, 0, 0});
    StepFrozen();
    ExpectNear(body->velocity(), Vector3(0), 1e-3f);
    Hold({0.5f, 0, 0});
    ExpectNear(body->velocity(), {0.8f, 0, 0}, 1e-3f);
}

TEST_F(JoystickMovementTest, LeavesTheVerticalVelocityAsItWas) {
    Place(5, false);
    body->SetVelocity({7, -3, 7});
    Tap({0, 0, 0});
    Hold({-1, 0, 0});
    ExpectNear(body->velocity(), {-1.6f, -3, 0}, 1e-3f);
}

TEST_F(JoystickMovementTest, AReleaseInTheAirStopsItAcrossAndLetsItFall) {
    Place(20, true);
    Tap({0, 0, 0});
    Hold({0.6f, 0, 0.8f});
    game.Step(10);
    const float falling = body->velocity().y;
    ASSERT_LT(falling, -2.0f);
    body->SetAngularVelocity({0, 3, 0});
    Lift({0.6f, 0, 0.8f});
    EXPECT_FALSE(mover->enabled());
    EXPECT_NEAR(body->velocity().x, 0, 1e-6f);
    EXPECT_NEAR(body->velocity().z, 0, 1e-6f);
    EXPECT_NEAR(body->velocity().y, falling - 9.81f * 0.02f, 1e-3f) << "the frame's own step";
    EXPECT_EQ(body->angularVelocity(), Vector3(0));
    game.Step(5);
    EXPECT_NEAR(body->velocity().x, 0, 1e-6f) << "no longer driven";
    EXPECT_LT(body->velocity().y, falling - 0.5f);
}

// The grounded test reaches 0.2 below the feet, on the chosen layers only. Gravity is off so
// that the body hovers where it is put; it sinks 0.01 in the release frame's step.
TEST_F(JoystickMovementTest, TheReleaseStopsItOutrightOnlyOverGroundOfItsLayers) {
    struct Case {
        const char* name;
        float feet;
        int floorLayer;
        int mask;
        bool grounded;
    };
    const Case cases[] = {
        {"just above the floor", 0.15f, 0, engine::Physics::kAllLayers, true},
        {"out of reach", 0.25f, 0, engine::Physics::kAllLayers, false},
        {"the floor's layer chosen", 0.15f, 3, 1 << 3, true},
        {"only another layer chosen", 0.15f, 3, (1 << 4) | 1, false},
        {"no layer at all", 0.15f, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& floor = Floor(c.floorLayer);
        Place(c.feet, false);
        mover->_groundedLayer = c.mask;
        EXPECT_EQ(mover->IsGrounded(), c.grounded);
        Tap({0, 0, 0});
        body->SetVelocity({0, -0.5f, 0});
        Lift({0, 0, 0});
        ExpectNear(body->velocity(), {0, c.grounded ? 0 : -0.5f, 0}, 1e-4f);
        scene().DestroyImmediate(floor);
        scene().DestroyImmediate(stick->gameObject());
        scene().DestroyImmediate(body->gameObject());
    }
}

}  // namespace
}  // namespace kit_testing
