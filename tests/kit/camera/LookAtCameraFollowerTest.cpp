/*
 * Checks where a camera that chases a target comes to rest and which way it faces, under the
 * follower's switches for following, looking, heading and a fixed tilt. PlaceFollower builds a
 * camera at the origin with its fields set before it wakes, since the first goal is computed on
 * creation. The tests then step frames and compare both the goal, _moveToPosition, and the
 * transform that glides towards it. Goals start from the target at (2, 0, 4) plus the offset (0,
 * 11, -10), turned as each case asks.
 */
#include "kit/camera/LookAtCameraFollower.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Math.h"
#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::AngleBetween;
using camera_testing::ExpectNear;
using camera_testing::Place;
using camera_testing::PlaceObject;
using engine::Vector3;
namespace math = engine::math;

class LookAtCameraFollowerTest : public ::testing::Test {
  protected:
    LookAtCameraFollower& PlaceFollower(const std::function<void(LookAtCameraFollower&)>& setUp) {
        return Place<LookAtCameraFollower>(game.scene(), "Camera", {0, 0, 0},
                                           [&](LookAtCameraFollower& f) {
                                               // Set before setUp runs, so a test could still
                                               // replace the target.
                                               f._target = target;
                                               setUp(f);
                                           });
    }
    // The camera's forward axis points from it at `point`.
    void ExpectLooksAt(const LookAtCameraFollower& follower, Vector3 point) {
        // Measured from where the camera is now, so the check also holds while it is still
        // gliding.
        const Vector3 toPoint = math::Normalized(point - follower.transform().position());
        EXPECT_LT(math::Angle(follower.transform().forward(), toPoint), 0.05f);
        EXPECT_NEAR(follower.transform().right().y, 0, 1e-4f);  // no roll: up stays up
    }

    engine::testing::Harness game;
    engine::SceneObject* target = &PlaceObject(game.scene(), "Target", {2, 0, 4});
};

TEST_F(LookAtCameraFollowerTest, WithoutFollowingItGlidesToTheGoalOfItsCreation) {
    LookAtCameraFollower& follower = PlaceFollower([](LookAtCameraFollower&) {});
    EXPECT_FALSE(follower.ShouldFollow());
    ExpectNear(follower._moveToPosition, {2, 11, -6});
    ExpectNear(follower.transform().position(), {0, 0, 0});
    // Must have no effect: a following camera would head for (-8, 14, -9).
    target->transform().SetPosition({-8, 3, 1});
    game.StepSeconds(0.1f);
    EXPECT_GT(follower.transform().position().y, 1.0f);  // under way
    game.StepSeconds(3);
    ExpectNear(follower.transform().position(), {2, 11, -6});
    EXPECT_LT(AngleBetween(follower.transform().rotation(), math::Identity()), 1e-3f);
}

TEST_F(LookAtCameraFollowerTest, GoalsFromTiltTurnAndHeading) {
    // Target at (2, 0, 4) turned 90 degrees (facing +X); the camera starts unrotated, so its
    // right axis is +X when the goal is computed on creation.
    struct Case {
        const char* name;
        bool lookAt, followRotationY, relative;
        engine::Vector2 angles;
        Vector3 goal;
    };
    // In the last case the heading is applied before the tilt. The other order would tilt the
    // offset to (0, 10, 11), turn that to (11, 10, 0) and end at (13, 10, 4).
    const Case cases[] = {
        {"plain", false, false, false, {0, 0}, {2, 11, -6}},
        {"heading ignored without look-at", false, true, false, {0, 0}, {2, 11, -6}},
        {"look-at alone keeps the offset", true, false, false, {0, 0}, {2, 11, -6}},
        // Behind a target that faces +X is -X.
        {"heading", true, true, false, {0, 0}, {-8, 11, 4}},
        // Turned 90 about up: (0, 11, -10) -> (-10, 11, 0).
        {"turn", false, false, true, {0, 90}, {-8, 11, 4}},
        // Tilted 90 about +X: (0, 11, -10) -> (0, 10, 11).
        {"tilt", false, false, true, {90, 0}, {2, 10, 15}},
        // Tilt of the heading-turned offset (-10, 11, 0): x stays, y and z turn.
        {"tilt and heading", true, true, true, {90, 0}, {-8, 0, 15}},
    };
    // Turned before any follower is built: none of these cases follows, so a later turn would not
    // reach the goal.
    target->transform().SetRotation(math::Euler(0, 90, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookAtCameraFollower& follower = PlaceFollower([&](LookAtCameraFollower& f) {
            f._shouldLookAt = c.lookAt;
            f._followRotationY = c.followRotationY;
            f._hasRelativeRotation = c.relative;
            f._relativeAngles = c.angles;
        });
        ExpectNear(follower._moveToPosition, c.goal);
        game.StepSeconds(3);
        ExpectNear(follower.transform().position(), c.goal);
        // The next case needs a fresh, unrotated camera at the origin, as the tilt axis is taken
        // from the camera on creation.
        game.scene().DestroyImmediate(follower.gameObject());
    }
}

TEST_F(LookAtCameraFollowerTest, LooksAtTheTargetWhileChasingIt) {
    LookAtCameraFollower& follower = PlaceFollower([](LookAtCameraFollower& f) {
        f._shouldFollow = true;
        f._shouldLookAt = true;
        f._lookAtOffset = {0, 1.5f, 0};
    });
    ExpectLooksAt(follower, {2, 1.5f, 4});  // turned already on creation
    for (int frame = 0; frame < 90; ++frame) {
        target->transform().SetPosition({2 + frame * 0.1f, 0, 4 + frame * 0.05f});
        game.Step();
        // The position lags behind the moving target, yet the aim must be right in every frame, so
        // it cannot be smoothed along with the position.
        ExpectLooksAt(follower, target->transform().position() + Vector3(0, 1.5f, 0));
    }
    // The target now rests at (10.9, 0, 8.45), which gives the glide time to close in on (10.9,
    // 11, -1.55).
    game.StepSeconds(2);
    ExpectNear(follower.transform().position(),
               target->transform().position() + Vector3(0, 11, -10));
}

TEST_F(LookAtCameraFollowerTest, SwingsBehindATurningTarget) {
    LookAtCameraFollower& follower = PlaceFollower([](LookAtCameraFollower& f) {
        f._shouldFollow = true;
        f._shouldLookAt = true;
        f._followRotationY = true;
    });
    struct Case {
        float yaw;
        Vector3 goal;
    };
    // The offset swings around the up axis and keeps its height: at 180 degrees (0, 11, -10)
    // becomes (0, 11, 10), so the goal is (2, 11, 14).
    const Case cases[] = {
        {0, {2, 11, -6}}, {90, {-8, 11, 4}}, {180, {2, 11, 14}}, {270, {12, 11, 4}}};
    // One follower lives through all the turns, so its goal has to be recomputed as the target
    // turns.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        target->transform().SetRotation(math::Euler(0, c.yaw, 0));
        game.StepSeconds(3);
        ExpectNear(follower._moveToPosition, c.goal);
        ExpectNear(follower.transform().position(), c.goal, 2e-3f);
        ExpectLooksAt(follower, target->transform().position());
    }
}

TEST_F(LookAtCameraFollowerTest, ARelativeRotationHoldsItsTiltAndTurnFromTheFirstFrame) {
    // Steep tilts included: tilting about a right axis that the tilt itself moves would wobble
    // without end from 60 degrees on.
    struct Case {
        engine::Vector2 angles;
    };
    // Without following, the goal of the creation alone decides where it rests: it must be
    // tilted as the camera then is.
    const Case cases[] = {{{30, 0}},   {{0, 45}},  {{30, 45}}, {{-20, 200}},
                          {{60, -90}}, {{85, 30}}, {{45, 90}}};
    for (const bool follows : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c.angles.x) + "," +
                         ::testing::PrintToString(c.angles.y) + (follows ? " following" : ""));
            LookAtCameraFollower& follower = PlaceFollower([&](LookAtCameraFollower& f) {
                f._shouldFollow = follows;
                f._hasRelativeRotation = true;
                f._relativeAngles = c.angles;
            });
            const engine::Quaternion tilted = math::Euler(c.angles.x, c.angles.y, 0);
            // Checked before any frame has run, so the tilt must be in place on creation.
            EXPECT_LT(AngleBetween(follower.transform().rotation(), tilted), 0.01f);
            float largestDeviation = 0;
            for (int frame = 0; frame < 120; ++frame) {
                game.Step();
                // Keeps the worst frame, since a wobble could happen to pass through the right
                // angle on the last one.
                largestDeviation = std::max(largestDeviation,
                                            AngleBetween(follower.transform().rotation(), tilted));
            }
            EXPECT_LT(largestDeviation, 0.01f);
            // For angles (0, 45) the offset turns to (-7.07, 11, -7.07), so the camera rests at
            // (-5.07, 11, -3.07), whether it follows or not.
            ExpectNear(follower.transform().position(),
                       Vector3(2, 0, 4) + tilted * Vector3(0, 11, -10), 2e-3f);
            game.scene().DestroyImmediate(follower.gameObject());
        }
    }
}

TEST_F(LookAtCameraFollowerTest, WithNeitherLookNorTiltTheRotationIsLeftAlone) {
    LookAtCameraFollower& follower = PlaceFollower([](LookAtCameraFollower& f) {
        f._shouldFollow = true;
        f._followRotationY = true;  // has no effect without the look-at
    });
    // Set after creation and with a roll of 30, which turning towards the target or to a fixed
    // tilt would wipe out.
    follower.transform().SetRotation(math::Euler(10, 20, 30));
    target->transform().SetRotation(math::Euler(0, 90, 0));
    game.StepSeconds(1);
    EXPECT_LT(AngleBetween(follower.transform().rotation(), math::Euler(10, 20, 30)), 1e-3f);
    // Had the heading counted, the goal would be (-8, 11, 4).
    ExpectNear(follower._moveToPosition, {2, 11, -6});
}

}  // namespace
