// All four followers on one camera, as the movement stage places them: one enabled at a time.
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "kit/camera/LookAtCameraFollower.h"
#include "kit/camera/OrbitCamera.h"
#include "kit/camera/SimpleCameraFollower.h"
#include "kit/camera/ThirdPersonCameraFollower.h"
#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::AngleBetween;
using camera_testing::ExpectNear;
using engine::Vector3;
namespace math = engine::math;

// One camera object carries all four followers, and all of them chase the same character. They are
// built enabled, so a test calls Use to pick one before it lets frames run.
class FollowerSwitchingTest : public ::testing::Test {
  protected:
    FollowerSwitchingTest() {
        game.scene().Build("Camera", [&](engine::SceneObject& camera) {
            camera.transform().SetPosition({0, 11, -10});
            simple = &camera.AddComponent<SimpleCameraFollower>();
            simple->_target = character;
            lookAt = &camera.AddComponent<LookAtCameraFollower>();
            lookAt->_target = character;
            lookAt->_shouldFollow = true;
            lookAt->_shouldLookAt = true;
            lookAt->_followRotationY = true;
            lookAt->_offset = {0, 4, -8};
            thirdPerson = &camera.AddComponent<ThirdPersonCameraFollower>();
            thirdPerson->_target = character;
            thirdPerson->_offset = {0, 3, -6};
            thirdPerson->_minMaxY = FloatRange(2, 4);
            orbit = &camera.AddComponent<OrbitCamera>();
            orbit->focus = character;
            // With no radius, the resting place can be worked out from the character's own
            // position.
            orbit->focusRadius = 0;
            orbit->alignDelay = 1000;  // turned by hand only here
        });
    }
    void Use(engine::Component& follower) {
        // The casts give the list a single element type; without them the four pointer types could
        // not share one.
        for (engine::Component* c :
             {static_cast<engine::Component*>(simple), static_cast<engine::Component*>(lookAt),
              static_cast<engine::Component*>(thirdPerson), static_cast<engine::Component*>(orbit)})
            c->SetEnabled(c == &follower);
    }
    engine::Transform& camera() { return simple->transform(); }

    engine::testing::Harness game;
    // Member initializers run before the constructor's body, so the character exists when the
    // followers are given it.
    engine::SceneObject* character =
        &camera_testing::PlaceObject(game.scene(), "Character", {0, 0, 0});
    SimpleCameraFollower* simple = nullptr;
    LookAtCameraFollower* lookAt = nullptr;
    ThirdPersonCameraFollower* thirdPerson = nullptr;
    OrbitCamera* orbit = nullptr;
};

TEST_F(FollowerSwitchingTest, TheEnabledFollowerAloneDrivesTheCamera) {
    // The character walks off facing +X, and each follower in turn takes the camera there.
    character->transform().SetPositionAndRotation({5, 0, 2}, math::Euler(0, 90, 0));
    struct Case {
        const char* name;
        engine::Component* follower;
        Vector3 position;
        engine::Quaternion rotation;
    };
    // A zero quaternion is no rotation at all, so w == 0 can mark the cases whose rotation is not
    // checked.
    const engine::Quaternion anyRotation{0, 0, 0, 0};  // the follower does not turn the camera
    // Offsets turn with the character's heading of 90 degrees for two followers: look-at (0, 4,
    // -8) becomes (-8, 4, 0), which added to (5, 0, 2) gives (-3, 4, 2); third person (0, 3, -6)
    // gives (-1, 3, 2), its height within 2 to 4. The simple one keeps the offset (0, 11, -10) it
    // was built with, and the orbit keeps yaw 0. The repeated cases check that a follower is not
    // thrown off by where another left the camera.
    const Case cases[] = {
        {"simple", simple, {5, 11, -8}, anyRotation},
        {"look-at", lookAt, {-3, 4, 2}, math::LookRotation({8, -4, 0})},
        {"third person", thirdPerson, {-1, 3, 2}, math::LookRotation({6, -3, 0})},
        {"orbit", orbit, Vector3(5, 0, 2) - math::Euler(45, 0, 0) * Vector3(0, 0, 5),
         math::Euler(45, 0, 0)},
        {"simple again", simple, {5, 11, -8}, anyRotation},
        {"third person again", thirdPerson, {-1, 3, 2}, math::LookRotation({6, -3, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(*c.follower);
        // Long enough for the smoothed motion to settle within the tolerance below.
        game.StepSeconds(4);
        ExpectNear(camera().position(), c.position, 2e-3f);
        if (c.rotation.w != 0) {
            EXPECT_LT(AngleBetween(camera().rotation(), c.rotation), 0.1f);
        }
    }
}

TEST_F(FollowerSwitchingTest, DisabledFollowersLeaveTheCameraWhereTheActiveOneLeftIt) {
    Use(*orbit);
    game.platform().SetKey(engine::Key::Right, true);
    game.StepSeconds(1);
    game.platform().SetKey(engine::Key::Right, false);
    // A second without input lets the camera come to rest, so that the values read next are not
    // taken in mid-swing.
    game.StepSeconds(1);
    const Vector3 position = camera().position();
    const engine::Quaternion rotation = camera().rotation();
    const float yaw = orbit->orbitAngles.y;
    orbit->SetEnabled(false);
    // The target moves and the opposite key is held while every follower is off; if one still
    // listened to either, the position, rotation or yaw would change.
    character->transform().SetPosition({-7, 0, 3});
    game.platform().SetKey(engine::Key::Left, true);
    game.StepSeconds(1);
    ExpectNear(camera().position(), position, 1e-5f);
    EXPECT_LT(AngleBetween(camera().rotation(), rotation), 1e-4f);
    EXPECT_EQ(orbit->orbitAngles.y, yaw);  // nor is the orbit turned while it is off
}

TEST(FollowersCreatedDisabledTest, DoNotTurnTheCameraUntilEnabled) {
    engine::testing::Harness game;
    engine::SceneObject& character =
        camera_testing::PlaceObject(game.scene(), "Character", {0, 0, 0});
    const engine::Quaternion placed = math::Euler(20, 30, 0);
    OrbitCamera* orbit = nullptr;
    LookAtCameraFollower* lookAt = nullptr;
    engine::SceneObject& camera = game.scene().Build("Camera", [&](engine::SceneObject& o) {
        o.transform().SetPositionAndRotation({0, 11, -10}, placed);
        // This one stays enabled, but it only moves the camera, so a change of rotation could come
        // only from the two disabled ones.
        o.AddComponent<SimpleCameraFollower>()._target = &character;
        orbit = &o.AddComponent<OrbitCamera>();
        orbit->focus = &character;
        orbit->SetEnabled(false);
        lookAt = &o.AddComponent<LookAtCameraFollower>();
        lookAt->_target = &character;
        lookAt->_shouldLookAt = true;
        lookAt->SetEnabled(false);
    });
    game.StepSeconds(1);
    EXPECT_LT(AngleBetween(camera.transform().rotation(), placed), 1e-4f);
    camera.GetComponent<SimpleCameraFollower>()->SetEnabled(false);
    orbit->SetEnabled(true);
    // No frame runs after the orbit is enabled, so enabling must itself turn the camera. The
    // placed yaw of 30 is dropped for the orbit's own angles.
    EXPECT_LT(AngleBetween(camera.transform().rotation(), math::Euler(45, 0, 0)), 1e-3f);
}

}  // namespace
