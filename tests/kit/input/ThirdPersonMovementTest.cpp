// The widget-steered vehicle: x turns it through an angular velocity, y drives it along its
// own forward axis (backwards when pulled down, without turning), the release grounds it.
#include "kit/input/ThirdPersonMovement.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/input/MoverFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

// The widget fills 200 x 200 pixels round the screen's centre (270, 480); the car hovers (no
// gravity, no drag) so that only the mover changes its motion.
class ThirdPersonMovementTest : public MoverFixture {
  protected:
    ThirdPersonMovementTest() { widget = &AddJoystickWidget(); }
    void Place(float feet) {
        scene().Build("Car", [&](engine::SceneObject& o) {
            body = &RunnerBody(o, feet, false);
            body->SetFreezeRotation(false);
            body->SetAngularDrag(0);
            control = &o.AddComponent<ThirdPersonControl>();
            control->_inputController = source;
            control->_joystick = widget;
            mover = &o.AddComponent<ThirdPersonMovement>();
            mover->_thirdPersonControl = control;
            mover->_rigidbody = body;
            mover->_speedFactor = engine::AnimationCurve::Linear(0, 0, 1, 1);
        });
        game.Step();
    }
    // Presses on the widget's centre and pulls it to `deflection`; one more still frame, whose
    // physics step reads what that pull left.
    void Pull(Vector2 deflection) {
        game.Press({270, 480});
        game.MoveTo(Vector2(270, 480) + deflection * 100.0f);
        game.Step();
    }

    engine::OnScreenJoystick* widget = nullptr;
    ThirdPersonControl* control = nullptr;
    ThirdPersonMovement* mover = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(ThirdPersonMovementTest, TurnsWithTheWidgetsXAndDrivesWithItsY) {
    Place(5);
    // The share of the goal reached in a 0.02 s step at rotation speed 35.
    const float share = 1 - std::exp(-35 * 0.02f);
    struct Case {
        const char* name;
        float yaw;
        Vector2 widget;
        float turn;  // the angular velocity about world up
        Vector3 velocity;
    };
    const Case cases[] = {
        {"full right", 0, {1, 0}, 5 * share, {0, 0, 0}},
        {"half left", 0, {-0.5f, 0}, -2.5f * share, {0, 0, 0}},
        {"straight up", 0, {0, 1}, 0, {0, 0, 2}},
        {"up and right", 0, {0.6f, 0.8f}, 3 * share, {0, 0, 1.6f}},
        {"pulled straight down: backwards without turning", 0, {0, -1}, 0, {0, 0, -2}},
        {"down and left: turns and backs", 0, {-0.6f, -0.8f}, -3 * share, {0, 0, -1.6f}},
        {"turned a quarter, up", 90, {0, 1}, 0, {2, 0, 0}},
        {"turned half, a little down", 180, {0, -0.5f}, 0, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        body->transform().SetEulerAngles({0, c.yaw, 0});
        Pull(c.widget);
        ExpectNear(body->angularVelocity(), {0, c.turn, 0}, 2e-3f);
        ExpectNear(body->velocity(), c.velocity, 2e-3f);
        game.Release({270, 480});
        EXPECT_EQ(body->angularVelocity(), Vector3(0));
        EXPECT_FALSE(mover->enabled());
    }
}

TEST_F(ThirdPersonMovementTest, SteeringRightTurnsItRightAndItDrivesWhereItFaces) {
    Place(5);
    Pull({0.6f, 0.8f});
    game.Step(10);
    const float yaw = Yaw(body->transform());
    EXPECT_GT(engine::math::DeltaAngle(0, yaw), 10.0f) << "turned towards +x";
    const Vector3 facing = body->transform().forward();
    ExpectNear(body->velocity(), facing * 1.6f, 0.1f);  // a step behind the turn
    EXPECT_GT(body->transform().position().x, 0.05f);
}

TEST_F(ThirdPersonMovementTest, InsideTheDeadZoneTheTurnLastSetHolds) {
    Place(5);
    Pull({1, 0});
    const float turning = body->angularVelocity().y;
    ASSERT_GT(turning, 2.0f);
    game.MoveTo({274, 480});  // back to 0.04 right: an arrow of 0.05, inside the dead zone
    game.Step();
    EXPECT_FALSE(control->HasMoved());
    EXPECT_NEAR(body->angularVelocity().y, turning, 1e-4f) << "not set again";
}

TEST_F(ThirdPersonMovementTest, TheReleaseRefreshesIsGroundedAgainstItsLayers) {
    struct Case {
        const char* name;
        float feet;
        int mask;
        bool grounded;
    };
    const Case cases[] = {
        {"just above the floor", 0.15f, engine::Physics::kAllLayers, true},
        {"out of reach", 0.25f, engine::Physics::kAllLayers, false},
        {"the floor's layer left out", 0.15f, ~(1 << 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& floor = Floor(3);
        Place(c.feet);
        mover->_groundedLayer = c.mask;
        EXPECT_FALSE(mover->IsGrounded()) << "not tested before a release";
        game.Press({270, 480});
        body->SetVelocity({1, -0.5f, 1});
        game.Release({270, 480});
        EXPECT_EQ(mover->IsGrounded(), c.grounded);
        ExpectNear(body->velocity(), {0, c.grounded ? 0 : -0.5f, 0}, 1e-4f);
        scene().DestroyImmediate(floor);
        scene().DestroyImmediate(body->gameObject());
    }
}

TEST_F(ThirdPersonMovementTest, TheFirstTapOfItsLifeDrivesFromTheNextPhysicsStep) {
    // Pressed straight on the widget's top edge: full up from the press on. The mover starts
    // in the frame after the tap, and that frame's one physics step already drives.
    Place(5);
    game.Press({270, 580});
    ASSERT_TRUE(mover->enabled());
    ExpectNear(body->velocity(), Vector3(0));
    game.Step();
    ExpectNear(body->velocity(), {0, 0, 2}, 2e-3f);
}

}  // namespace
}  // namespace kit_testing
