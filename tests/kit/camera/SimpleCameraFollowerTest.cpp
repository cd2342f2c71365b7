/*
 * Checks a camera that glides towards a goal made of a fixed offset and the target's position. The
 * goal is worked out at creation and again while following is on; the camera then eases towards it
 * under a speed limit, carrying a velocity from frame to frame. The tests read both the goal and
 * the position, because the two differ while a glide is under way. Each test has its own game and
 * target from the fixture.
 */
#include "kit/camera/SimpleCameraFollower.h"

#include <gtest/gtest.h>

#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::ExpectNear;
using camera_testing::Place;
using camera_testing::PlaceObject;
using engine::Vector3;

class SimpleCameraFollowerTest : public ::testing::Test {
  protected:
    // The target and the axis flags have to be set in the callback, since the goal is already
    // computed from them when this returns.
    SimpleCameraFollower& PlaceFollower(bool followX, bool followY, bool followZ) {
        return Place<SimpleCameraFollower>(game.scene(), "Camera", {0, 0, 0},
                                           [&](SimpleCameraFollower& f) {
                                               f._target = target;
                                               f._followX = followX;
                                               f._followY = followY;
                                               f._followZ = followZ;
                                           });
    }

    // Must stay declared before target, which is created in its scene.
    engine::testing::Harness game;
    engine::SceneObject* target = &PlaceObject(game.scene(), "Target", {3, 5, 7});
};

TEST_F(SimpleCameraFollowerTest, FollowsOnlyTheChosenAxes) {
    struct Case {
        bool x, y, z;
        Vector3 goalAtStart, goalAfterMove;  // target at (3, 5, 7), then at (-4, 9, 2)
    };
    // The offset is (0, 11, -10), and a followed axis adds the target's coordinate: y is 5 + 11 =
    // 16, then 9 + 11 = 20. An axis that is not followed stays at the bare offset, not at the
    // camera's own coordinate, which starts at 0.
    const Case cases[] = {
        {true, true, true, {3, 16, -3}, {-4, 20, -8}},
        {false, true, true, {0, 16, -3}, {0, 20, -8}},
        {true, false, true, {3, 11, -3}, {-4, 11, -8}},
        {true, true, false, {3, 16, -10}, {-4, 20, -10}},
        {false, false, false, {0, 11, -10}, {0, 11, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.x) + ::testing::PrintToString(c.y) +
                     ::testing::PrintToString(c.z));
        target->transform().SetPosition({3, 5, 7});
        SimpleCameraFollower& follower = PlaceFollower(c.x, c.y, c.z);
        ExpectNear(follower._moveToPosition, c.goalAtStart);
        ExpectNear(follower.transform().position(), {0, 0, 0});  // creation does not move it
        // Three seconds are enough for the glide to settle, so position and goal can be compared
        // directly.
        game.StepSeconds(3);
        ExpectNear(follower.transform().position(), c.goalAtStart);
        target->transform().SetPosition({-4, 9, 2});
        game.StepSeconds(3);
        ExpectNear(follower._moveToPosition, c.goalAfterMove);
        ExpectNear(follower.transform().position(), c.goalAfterMove);
        game.scene().DestroyImmediate(follower.gameObject());
    }
}

TEST_F(SimpleCameraFollowerTest, GlidesNoFasterThanItsSpeedLimitAndLeavesTheRotationAlone) {
    SimpleCameraFollower& follower = PlaceFollower(true, true, true);
    follower._maxSpeed = 5;
    follower.transform().SetRotation(engine::math::Euler(30, 10, 0));
    const Vector3 start = follower.transform().position();
    float longestStep = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Vector3 before = follower.transform().position();
        game.Step();
        longestStep =
            std::max(longestStep, engine::math::Distance(before, follower.transform().position()));
    }
    // A limit of 5 units a second allows 5 / 60, about 0.083 units a frame. The goal lies about
    // 16.5 units away, so the camera is still under way after two seconds and should have covered
    // close to 10 units.
    EXPECT_LE(longestStep, 5.0f / 60.0f + 1e-4f);
    EXPECT_GT(engine::math::Distance(start, follower.transform().position()), 9.0f);  // 2 s
    EXPECT_LT(camera_testing::AngleBetween(follower.transform().rotation(),
                                           engine::math::Euler(30, 10, 0)),
              1e-3f);
}

TEST_F(SimpleCameraFollowerTest, WithoutFollowingItKeepsItsGoalUntilToldToJump) {
    SimpleCameraFollower& follower = PlaceFollower(true, true, true);
    // Switched off only after creation, so the goal (3, 16, -3) from the first target position
    // stands and the camera still glides there.
    follower._shouldFollow = false;
    EXPECT_FALSE(follower.ShouldFollow());
    target->transform().SetPosition({10, 0, 0});
    game.StepSeconds(3);
    ExpectNear(follower.transform().position(), {3, 16, -3});

    // Recomputes the goal from the target's present position even though following is off, and
    // puts the camera on it without a frame being stepped.
    follower.UpdatePositionImmediately();
    ExpectNear(follower.transform().position(), {10, 11, -10});
    target->transform().SetPosition({-10, 0, 0});
    game.StepSeconds(1);
    ExpectNear(follower.transform().position(), {10, 11, -10});
}

TEST_F(SimpleCameraFollowerTest, ADisabledFollowerLeavesTheCameraAndRestartsFromRest) {
    SimpleCameraFollower& follower = PlaceFollower(true, true, true);
    game.Step(5);  // under way: moving fast
    EXPECT_GT(engine::math::Magnitude(follower._smoothVelocity), 1.0f);
    follower.SetEnabled(false);
    const Vector3 parked = follower.transform().position();
    target->transform().SetPosition({-20, 0, 0});
    game.StepSeconds(1);
    ExpectNear(follower.transform().position(), parked);

    follower.SetEnabled(true);
    // Checked before the next frame: a velocity kept from before the pause would fling the camera
    // off in the old direction.
    EXPECT_EQ(follower._smoothVelocity, Vector3(0));
    game.StepSeconds(3);
    ExpectNear(follower.transform().position(), {-20, 11, -10});
}

TEST_F(SimpleCameraFollowerTest, ALostTargetLeavesTheGoalWhereItWas) {
    SimpleCameraFollower& follower = PlaceFollower(true, true, true);
    // The fixture's target pointer must not be used after this. The goal from creation remains,
    // and the camera finishes its glide to it.
    game.scene().Destroy(*target);
    game.StepSeconds(3);
    ExpectNear(follower._moveToPosition, {3, 16, -3});
    ExpectNear(follower.transform().position(), {3, 16, -3});
}

}  // namespace
