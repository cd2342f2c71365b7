/*
 * Checks a chase camera that stays behind a character, at a height held within a band, and looks
 * at a point on it. Each frame a smoothed heading moves towards the character's rotation; offset
 * and shift are turned by that heading to give the goal, and the camera eases there with a
 * velocity of its own. Tests of the end pose wait for seconds, while tests of the heading and of
 * the restart look at single frames. The fixture's character is moved directly, without input.
 */
#include "kit/camera/ThirdPersonCameraFollower.h"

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

class ThirdPersonCameraFollowerTest : public ::testing::Test {
  protected:
    // Sets a height of 3 inside a band of 2 to 4, so the band has no effect unless a case changes
    // the offset. setUp runs last and can override these values.
    ThirdPersonCameraFollower& PlaceFollower(
        Vector3 at, const std::function<void(ThirdPersonCameraFollower&)>& setUp) {
        return Place<ThirdPersonCameraFollower>(game.scene(), "Camera", at,
                                                [&](ThirdPersonCameraFollower& f) {
                                                    f._target = character;
                                                    f._offset = {0, 3, -6};
                                                    f._minMaxY = FloatRange(2, 4);
                                                    setUp(f);
                                                });
    }

    // Must stay declared before character, which is created in its scene.
    engine::testing::Harness game;
    engine::SceneObject* character = &PlaceObject(game.scene(), "Character", {0, 0, 0});
};

TEST_F(ThirdPersonCameraFollowerTest, SettlesBehindTheCharacterWithinItsHeightBand) {
    struct Case {
        const char* name;
        Vector3 characterAt;
        float yaw;
        Vector3 offset, shift;
        float lookAtOffset;
        Vector3 position;
        Vector3 lookedAt;  // the point the camera ends up looking at
    };
    // The anchor is the character's position plus the turned shift; the camera goes to the anchor
    // plus the turned offset and looks lookAtOffset above the anchor. In the raised row a yaw of
    // 180 turns (0, 3, -6) into (0, 3, 6), giving (4, 8, 7). That height of 8 also shows that the
    // band is relative to the character and not to the world.
    const Case cases[] = {
        {"behind", {0, 0, 0}, 0, {0, 3, -6}, {0, 0, 0}, 0, {0, 3, -6}, {0, 0, 0}},
        {"turned", {0, 0, 0}, 90, {0, 3, -6}, {0, 0, 0}, 0, {-6, 3, 0}, {0, 0, 0}},
        {"raised", {4, 5, 1}, 180, {0, 3, -6}, {0, 0, 0}, 1, {4, 8, 7}, {4, 6, 1}},
        {"held below the band's top",
         {0, 0, 0},
         0,
         {0, 10, -6},
         {0, 0, 0},
         0,
         {0, 4, -6},
         {0, 0, 0}},
        {"held above the band's floor",
         {0, 0, 0},
         0,
         {0, 0, -6},
         {0, 0, 0},
         0,
         {0, 2, -6},
         {0, 0, 0}},
        // Facing +X the character's right is -Z: the anchor lies at (2, 0.5, -1).
        {"shifted anchor",
         {0, 0, 0},
         90,
         {0, 3, -6},
         {1, 0.5f, 2},
         0.5f,
         {-4, 3.5f, -1},
         {2, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->transform().SetPositionAndRotation(c.characterAt, math::Euler(0, c.yaw, 0));
        // Starts away from the goals of the table, so that a camera that never moved would fail
        // each row.
        ThirdPersonCameraFollower& follower =
            PlaceFollower({10, 10, 10}, [&](ThirdPersonCameraFollower& f) {
                f._offset = c.offset;
                f._shift = c.shift;
                f._lookAtOffset = c.lookAtOffset;
            });
        game.StepSeconds(4);
        ExpectNear(follower.transform().position(), c.position);
        // Taken from the expected position rather than the actual one, so the aim is checked
        // independently of the small error left in the glide.
        const Vector3 look = math::Normalized(c.lookedAt - c.position);
        EXPECT_LT(math::Angle(follower.transform().forward(), look), 0.05f);
        EXPECT_NEAR(follower.transform().right().y, 0, 1e-3f);  // no roll
        game.scene().DestroyImmediate(follower.gameObject());
    }
}

TEST_F(ThirdPersonCameraFollowerTest, TheHeadingLagsByAFixedFractionPerFrame) {
    struct Case {
        float rotationalFollow;
        float yawAfterFrames[3];  // after the character turns from 0 to 90 degrees at once
    };
    // Each frame closes the given fraction of the remaining gap. At 0.25 the yaw goes 22.5, then
    // 22.5 + 67.5 / 4 = 39.375, then 39.375 + 50.625 / 4 = 52.03125. A fraction of 1 follows at
    // once and 0 not at all.
    const Case cases[] = {{0.5f, {45, 67.5f, 78.75f}},
                          {0.25f, {22.5f, 39.375f, 52.03125f}},
                          {1, {90, 90, 90}},
                          {0, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotationalFollow);
        // Turned back before the camera is placed, because the previous case left the character at
        // 90 degrees and the heading has to start from 0.
        character->transform().SetRotation(math::Identity());
        ThirdPersonCameraFollower& follower = PlaceFollower(
            {0, 3, -6},
            [&](ThirdPersonCameraFollower& f) { f._rotationalFollow = c.rotationalFollow; });
        character->transform().SetRotation(math::Euler(0, 90, 0));
        for (float expectedYaw : c.yawAfterFrames) {
            game.Step();
            EXPECT_NEAR(math::EulerAngles(follower._newTargetRotation).y, expectedYaw, 1e-2f);
        }
        game.scene().DestroyImmediate(follower.gameObject());
    }
}

TEST_F(ThirdPersonCameraFollowerTest, ACharacterTiltedOnARampDoesNotTiltTheHeading) {
    ThirdPersonCameraFollower& follower =
        PlaceFollower({0, 3, -6}, [](ThirdPersonCameraFollower&) {});
    character->transform().SetRotation(math::Euler(25, 90, 10));
    game.StepSeconds(1);
    // A pure turn about up; its yaw is the pitched and rolled character's nearly (the slerp
    // towards the full rotation leans it a little).
    ExpectNear(follower._newTargetRotation * Vector3(0, 1, 0), {0, 1, 0}, 1e-4f);
    // The two degrees of tolerance are for the lean described above; the check on the up axis is
    // the strict one.
    EXPECT_NEAR(math::EulerAngles(follower._newTargetRotation).y, 90, 2);
    EXPECT_NEAR(follower.transform().right().y, 0, 1e-3f);
}

TEST_F(ThirdPersonCameraFollowerTest, ResetReturnsToTheCreationPoseAtRest) {
    const engine::Quaternion createdRotation = math::Euler(10, 20, 0);
    // The rotation is set in the callback so that it is part of the pose the camera records at
    // creation and returns to on Reset.
    ThirdPersonCameraFollower& follower = PlaceFollower(
        {5, 5, 5},
        [&](ThirdPersonCameraFollower& f) { f.transform().SetRotation(createdRotation); });
    ExpectNear(follower._initialPosition, {5, 5, 5});
    // Chasing a running, turning character: under way, with speed.
    for (int frame = 0; frame < 20; ++frame) {
        // Ends at (5.7, 0, 3.8) with a yaw of 76 degrees, well away from the character's first
        // pose.
        character->transform().SetPositionAndRotation({frame * 0.3f, 0, frame * 0.2f},
                                                      math::Euler(0, frame * 4.0f, 0));
        game.Step();
    }
    EXPECT_GT(math::Magnitude(follower._velocity), 1.0f);

    follower.Reset();
    ExpectNear(follower.transform().position(), {5, 5, 5});
    EXPECT_LT(AngleBetween(follower.transform().rotation(), createdRotation), 1e-3f);
    EXPECT_EQ(follower._velocity, Vector3(0));
    // Position and rotation go back to creation, but the heading takes the character's present
    // rotation; otherwise it would still have to swing round after the reset.
    EXPECT_LT(AngleBetween(follower._newTargetRotation, character->transform().rotation()), 1e-3f);

    // From rest, the first step is a small one.
    game.Step();
    // The goal is still units away, so a velocity left over from the chase would show up here as a
    // longer step.
    EXPECT_LT(math::Distance(follower.transform().position(), {5, 5, 5}), 0.5f);
}

TEST_F(ThirdPersonCameraFollowerTest, FollowsAnotherTargetOnceTold) {
    ThirdPersonCameraFollower& follower =
        PlaceFollower({0, 3, -6}, [](ThirdPersonCameraFollower&) {});
    engine::SceneObject& other = PlaceObject(game.scene(), "Other", {20, 0, 0});
    follower.UpdateTarget(&other);
    game.StepSeconds(4);
    ExpectNear(follower.transform().position(), {20, 3, -6});
    // With no target the camera holds its place. Had it fallen back to the first character, it
    // would be on its way to (0, 3, -6).
    follower.UpdateTarget(nullptr);
    game.StepSeconds(1);
    ExpectNear(follower.transform().position(), {20, 3, -6});
}

}  // namespace
