/*
 * Steps an orbiting camera through a simulated game and checks its angles, focus point and pose.
 * Keys go in through the harness platform, the input axes turn them into yaw and pitch, and the
 * expected pose follows from those angles, the distance and the focus point, which may trail the
 * focus object. The fixture owns the game and one focus object that the tests move about, while
 * each test places its own camera. Where a case needs fresh settings, the loop destroys the camera
 * at the end of the pass and places a new one for the next.
 */
#include "kit/camera/OrbitCamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::AngleBetween;
using camera_testing::ExpectNear;
using camera_testing::Place;
using camera_testing::PlaceObject;
using engine::Key;
using engine::Vector3;
namespace math = engine::math;

class OrbitCameraTest : public ::testing::Test {
  protected:
    // The focus and the settings are written inside the callback because the camera takes its
    // focus point and pose on creation; the creation test reads both before a frame is stepped.
    // setUp runs after the focus is assigned, so it could replace it.
    OrbitCamera& PlaceOrbit(const std::function<void(OrbitCamera&)>& setUp) {
        return Place<OrbitCamera>(game.scene(), "Camera", {0, 0, 0}, [&](OrbitCamera& orbit) {
            orbit.focus = focus;
            setUp(orbit);
        });
    }
    // Holds a key until the input axis it drives reads full deflection.
    void HoldUntilFullDeflection(Key key) {
        // The key is still down on return, so the caller has to release it. Waiting for a reading
        // of 1 or -1 keeps the ramp of the axis out of a measured turn.
        game.platform().SetKey(key, true);
        ASSERT_TRUE(game.StepUntil([] {
            return std::abs(engine::Input::GetAxis("Horizontal")) == 1 ||
                   std::abs(engine::Input::GetAxis("Vertical")) == 1;
        }));
    }
    // Waits for the axes as well as the key: a camera placed while an axis is still falling back
    // to 0 would take the remainder as manual input.
    void ReleaseUntilAtRest(Key key) {
        game.platform().SetKey(key, false);
        ASSERT_TRUE(game.StepUntil([] {
            return engine::Input::GetAxis("Horizontal") == 0 &&
                   engine::Input::GetAxis("Vertical") == 0;
        }));
    }
    // Rebuilds the pose from the camera's own fields: pitch and yaw give the rotation, and the
    // position lies the distance back along its forward axis. With angles (0, 0), distance 8 and
    // focus point (1, 0, 2) that is (1, 0, -6). It uses focusPoint and not the focus object, so it
    // also holds while the point lags.
    void ExpectOrbitPose(const OrbitCamera& orbit) {
        const engine::Quaternion rotation =
            math::Euler(orbit.orbitAngles.x, orbit.orbitAngles.y, 0);
        EXPECT_LT(AngleBetween(orbit.transform().rotation(), rotation), 0.01f);
        ExpectNear(orbit.transform().position(),
                   orbit.focusPoint - rotation * Vector3(0, 0, 1) * orbit.distance);
    }

    // Must stay declared before focus, whose initializer already uses the scene; members are
    // initialized in the order of their declaration.
    engine::testing::Harness game;  // 1/60 s frames
    engine::SceneObject* focus = &PlaceObject(game.scene(), "Focus", {1, 0, 2});
};

TEST_F(OrbitCameraTest, HeldInputTurnsAtRotationSpeedOnUnscaledTime) {
    struct Case {
        Key key;
        float rotationSpeed, timeScale;
        float yawPerSecond, pitchPerSecond;
    };
    // The rows at time scales 0.5 and 0 expect the full rate, which only unscaled time can give.
    // Pitch is turned at just 20 degrees a second so that it stays clear of its lower limit of -30
    // from a start at 10.
    const Case cases[] = {
        {Key::Right, 90, 1, 90, 0},    {Key::Right, 45, 1, 45, 0}, {Key::Left, 90, 1, -90, 0},
        {Key::Right, 90, 0.5f, 90, 0}, {Key::D, 300, 0, 300, 0},   {Key::Down, 20, 1, 0, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rotationSpeed) + " at time scale " +
                     ::testing::PrintToString(c.timeScale));
        engine::Time::SetTimeScale(c.timeScale);
        OrbitCamera& orbit = PlaceOrbit([&](OrbitCamera& o) {
            o.rotationSpeed = c.rotationSpeed;
            o.orbitAngles = {10, 180};
        });
        HoldUntilFullDeflection(c.key);
        const engine::Vector2 before = orbit.orbitAngles;
        // Summed frame by frame because yaw wraps at 360. At 300 degrees a second a frame turns 5
        // degrees, whereas one DeltaAngle over the whole second would read -60.
        float turned = 0;
        for (int frame = 0; frame < 60; ++frame) {  // one second of unscaled time
            const float yaw = orbit.orbitAngles.y;
            game.Step();
            turned += math::DeltaAngle(yaw, orbit.orbitAngles.y);
        }
        EXPECT_NEAR(turned, c.yawPerSecond, 0.01f);
        EXPECT_NEAR(orbit.orbitAngles.x - before.x, c.pitchPerSecond, 0.01f);
        // The key is still held, so the time of the last manual turn must be that of the current
        // frame.
        EXPECT_NEAR(orbit.lastManualRotationTime, engine::Time::unscaledTime(), 1e-6f);
        ExpectOrbitPose(orbit);
        ReleaseUntilAtRest(c.key);
        game.scene().DestroyImmediate(orbit.gameObject());
    }
}

TEST_F(OrbitCameraTest, PitchStaysWithinItsLimitsAndYawWithinOneTurn) {
    OrbitCamera& orbit = PlaceOrbit([](OrbitCamera& o) { o.orbitAngles = {0, 10}; });
    game.platform().SetKey(Key::Up, true);
    game.platform().SetKey(Key::Left, true);
    // Both start at the opposite end of the range, so the first frame replaces them.
    float lowestYaw = 360, highestYaw = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.Step();
        EXPECT_LE(orbit.orbitAngles.x, 60);
        lowestYaw = std::min(lowestYaw, orbit.orbitAngles.y);
        highestYaw = std::max(highestYaw, orbit.orbitAngles.y);
    }
    EXPECT_EQ(orbit.orbitAngles.x, 60);
    EXPECT_GE(lowestYaw, 0);
    EXPECT_LT(highestYaw, 360);
    EXPECT_GT(highestYaw, 300);  // went below 0 and came round
    game.platform().SetKey(Key::Up, false);
    game.platform().SetKey(Key::Down, true);
    // The way from 60 down to -30 is 90 degrees, so three seconds leave ample time to run into the
    // limit. The comparison after it can be exact because a clamped pitch equals the limit itself.
    game.StepSeconds(3);
    EXPECT_EQ(orbit.orbitAngles.x, -30);
    ExpectOrbitPose(orbit);
}

TEST_F(OrbitCameraTest, RealignsOnlyAfterTheDelayAndOnlyWhileTheFocusMoves) {
    struct Case {
        float alignDelay;
    };
    // With frames of 1/60 s, 1.01 s falls between frames 60 (1.0 s) and 61 (1.0167 s), so rounding
    // of the clock cannot shift the frame on which the turn starts. A delay of 0 skips the waiting
    // loop below.
    const Case cases[] = {{1.01f}, {2.505f}, {0}};  // not on a frame boundary
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignDelay);
        focus->transform().SetPosition({0, 0, 0});
        OrbitCamera& orbit = PlaceOrbit([&](OrbitCamera& o) {
            o.alignDelay = c.alignDelay;
            // Without a radius the focus point sits on the focus, so each frame's move reaches the
            // alignment in full.
            o.focusRadius = 0;
        });
        HoldUntilFullDeflection(Key::Right);
        ReleaseUntilAtRest(Key::Right);
        // Read from the camera rather than noted when the key went up, since the axis goes on
        // turning the camera while it falls back, and the delay counts from the last such turn.
        const float stoppedAt = orbit.lastManualRotationTime;
        const float yawAtStop = orbit.orbitAngles.y;
        // The focus runs along +X (a heading of 90 degrees) from now on.
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                focus->transform().Translate({0.2f, 0, 0}, engine::Space::World);
                game.Step();
            }
        };
        // Up to the last frame that ends before the delay is over.
        while (engine::Time::unscaledTime() + game.platform().step() - stoppedAt < c.alignDelay)
            run(1);
        EXPECT_FLOAT_EQ(orbit.orbitAngles.y, yawAtStop);
        // The first frame to end at or after the delay has to turn already: for 1.01 s that is the
        // 61st after the last manual turn.
        run(1);
        EXPECT_NE(orbit.orbitAngles.y, yawAtStop);
        run(600);
        // The turn shrinks with the remaining gap, so the yaw creeps up on the heading; hence the
        // long run and the half degree of tolerance.
        EXPECT_NEAR(orbit.orbitAngles.y, 90, 0.5f);  // behind the run
        // A focus at rest is not aligned to: the player's own turn holds.
        orbit.orbitAngles.y = 150;
        game.StepSeconds(1);
        EXPECT_FLOAT_EQ(orbit.orbitAngles.y, 150);
        game.scene().DestroyImmediate(orbit.gameObject());
    }
}

TEST_F(OrbitCameraTest, AutomaticTurnStepsTowardsTheHeadingOfTravel) {
    // One frame of travel of the focus, with the focus point pinned to it.
    struct Case {
        const char* name;
        float yaw;
        Vector3 move;
        float yawAfter;
        float alignSmoothRange = 45;
    };
    const float full = 90.0f / 60.0f;  // rotationSpeed times the frame time
    // The step is the rotation speed times the smaller of the frame time and the squared move: 0.2
    // squared is 0.04, above 1/60, so 1.5 degrees; 0.05 squared is 0.0025, so 0.225. It is then
    // scaled by the gap to the heading, or by the gap to its opposite, over the smooth range when
    // that is smaller. From 80 towards 90 this adds 1.5 * 10 / 45, a third of a degree.
    const Case cases[] = {
        {"far off: full speed", 0, {0.2f, 0, 0}, full},
        {"within the smooth range: slowed", 80, {0.2f, 0, 0}, 80 + full * 10 / 45},
        {"near the heading", 89.5f, {0.2f, 0, 0}, 89.5f + full * 0.5f / 45},
        {"within a step: lands on it", 89, {0.2f, 0, 0}, 90, 0},
        {"no smoothing: full speed close by", 85, {0.2f, 0, 0}, 85 + full, 0},
        {"a slow focus turns slowly", 0, {0.05f, 0, 0}, 90 * 0.0025f},
        {"straight towards the camera: left alone", 270, {0.2f, 0, 0}, 270},
        {"nearly towards the camera: slowed, the short way",
         260,
         {0.2f, 0, 0},
         260 - full * 10 / 45},
        {"travel along -X is a heading of 270; wraps below 0", 0, {-0.2f, 0, 0}, 360 - full},
        {"travel along +Z", 30, {0, 0, 0.2f}, 30 - full * 30 / 45},
        {"height changes do not count", 0, {0, 0.5f, 0}, 0},
        {"too small a move", 0, {0.0009f, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus->transform().SetPosition({0, 0, 0});
        OrbitCamera& orbit = PlaceOrbit([&](OrbitCamera& o) {
            o.alignDelay = 0;
            o.focusRadius = 0;
            o.alignSmoothRange = c.alignSmoothRange;
        });
        // A frame at rest first, so that the next one sees c.move and nothing else. The yaw is
        // written directly, which does not count as manual input.
        game.Step();
        orbit.orbitAngles.y = c.yaw;
        focus->transform().Translate(c.move, engine::Space::World);
        game.Step();
        EXPECT_NEAR(orbit.orbitAngles.y, c.yawAfter, 1e-4f);
        game.scene().DestroyImmediate(orbit.gameObject());
    }
}

TEST_F(OrbitCameraTest, TheFocusPointLagsWithinItsRadiusAndIsDraggedAtTheEdge) {
    OrbitCamera& orbit = PlaceOrbit([](OrbitCamera& o) {
        o.focusRadius = 1;
        o.focusCentering = 0;
    });
    struct Case {
        Vector3 focusAt;
        Vector3 focusPoint;
    };
    // Dragged from (3, 0, 2) towards (4, 0, 6): one unit short, on the line between them.
    const Vector3 dragged = Vector3(4, 0, 6) - math::Normalized(Vector3(1, 0, 4));
    // The rows build on each other, as one camera serves them in this order. From (1, 0, 2) a
    // focus at (4, 0, 2) is 3 units off and drags the point to (3, 0, 2). The last focus is about
    // 0.53 units from the dragged point, so nothing moves.
    const Case cases[] = {
        {{1.5f, 0, 2}, {1, 0, 2}},  // inside the sphere: stays put
        {{1, 0.9f, 2}, {1, 0, 2}}, {{0.4f, 0, 2.7f}, {1, 0, 2}},
        {{4, 0, 2}, {3, 0, 2}},                              // out of it: dragged along at one unit
        {{4, 0, 6}, dragged},      {{4, 0, 5.5f}, dragged},  // back inside: stays again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.focusAt.x) + "," +
                     ::testing::PrintToString(c.focusAt.y) + "," +
                     ::testing::PrintToString(c.focusAt.z));
        focus->transform().SetPosition(c.focusAt);
        game.Step(10);
        ExpectNear(orbit.focusPoint, c.focusPoint);
        ExpectOrbitPose(orbit);
    }
}

TEST_F(OrbitCameraTest, TheFocusPointRecentresAtTheCenteringRate) {
    struct Case {
        float focusCentering;
        float gapAfterOneSecond;  // from a gap of 0.8
    };
    // The gap is multiplied by (1 - focusCentering) per second, spread evenly over the frames: 0.8
    // * 0.25 = 0.2 for a rate of 0.75. A rate of 0 leaves it alone, as 0.8 is still inside the
    // default radius.
    const Case cases[] = {{0.5f, 0.4f}, {0.75f, 0.2f}, {1, 0}, {0, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusCentering);
        focus->transform().SetPosition({0, 0, 0});
        OrbitCamera& orbit =
            PlaceOrbit([&](OrbitCamera& o) { o.focusCentering = c.focusCentering; });
        focus->transform().SetPosition({0.8f, 0, 0});
        game.StepSeconds(1);
        EXPECT_NEAR(math::Distance(orbit.focusPoint, {0.8f, 0, 0}), c.gapAfterOneSecond, 2e-3f);
        game.scene().DestroyImmediate(orbit.gameObject());
    }
    // Within a hundredth of a unit the re-centring stops.
    focus->transform().SetPosition({0, 0, 0});
    OrbitCamera& orbit = PlaceOrbit([](OrbitCamera&) {});
    focus->transform().SetPosition({0.009f, 0, 0});
    game.StepSeconds(1);
    EXPECT_NEAR(orbit.focusPoint.x, 0, 1e-6f);
}

TEST_F(OrbitCameraTest, TakesItsOrbitPoseOnCreationAndWhenPlacedAtOnce) {
    OrbitCamera& orbit = PlaceOrbit([](OrbitCamera& o) { o.distance = 8; });
    ExpectNear(orbit.focusPoint, {1, 0, 2});
    EXPECT_LT(AngleBetween(orbit.transform().rotation(), math::Euler(45, 0, 0)), 0.01f);
    game.Step();
    ExpectOrbitPose(orbit);
    EXPECT_NEAR(math::Distance(orbit.transform().position(), {1, 0, 2}), 8, 1e-3f);

    orbit.SetEnabled(false);
    focus->transform().SetPosition({20, 0, 0});
    orbit.orbitAngles = {10, 270};
    // No frame is stepped between this call and the checks, so it has to place a disabled camera
    // by itself.
    orbit.PlaceAtOnce();
    ExpectNear(orbit.focusPoint, {20, 0, 0});
    ExpectOrbitPose(orbit);
    // Enabled again after the focus went far: no drag in from the old point.
    focus->transform().SetPosition({-20, 0, 0});
    orbit.SetEnabled(true);
    game.Step();
    ExpectNear(orbit.focusPoint, {-20, 0, 0});
}

}  // namespace
