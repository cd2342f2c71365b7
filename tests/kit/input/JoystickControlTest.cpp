// The floating stick: a trailing base, the dead zone, the camera's heading, its own events.
#include "kit/input/JoystickControl.h"

#include "engine/core/Transform.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

using Lines = std::vector<std::string>;

// Wires a stick to the fixture's pointer and records the stick's own events, not the source's. The
// listeners hold the address of the record, which is why it is a member and not a local of the
// constructor.
class JoystickControlTest : public InputFixture {
  protected:
    JoystickControlTest() {
        scene().Build("Stick", [&](engine::SceneObject& o) {
            stick = &o.AddComponent<JoystickControl>();
            stick->_inputController = source;
        });
        record.Listen(stick->MouseTapEvent, stick->MouseMoveEvent, stick->MouseReleaseEvent);
    }
    JoystickControl* stick = nullptr;
    EventRecord record;
};

// The rows are one continuous gesture: each starts from the base the row before left behind, so
// they cannot be reordered or run alone.
TEST_F(JoystickControlTest, TheBaseTrailsTheFingerByTheRadius) {
    enum Action { Down, Held, Up };
    struct Frame {
        Action action;
        Vector3 finger;
        Vector3 arrow, base, direction;
        float distanceFactor;
        bool hasMoved;
    };
    // The radius is 1.25 and the factor is the arrow's length over it, so 0.5 gives 0.4. The arrow
    // is measured from the base before the pull: at 3.2 with the base at 1.75 it is 1.45, factor
    // 1.16, and only then does the base move to 3.2 - 1.25 = 1.95. In the last row the arrow is
    // 1.4142 long, and the base ends 0.88388 short of the finger on both axes.
    const Frame frames[] = {
        {Down, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, false},
        {Held, {0.5f, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.4f, true},
        // Beyond the radius the arrow keeps its length in that move; the base is pulled after.
        {Held, {3, 0, 0}, {3, 0, 0}, {1.75f, 0, 0}, {1, 0, 0}, 2.4f, true},
        {Held, {3.2f, 0, 0}, {1.45f, 0, 0}, {1.95f, 0, 0}, {1, 0, 0}, 1.16f, true},
        {Held, {1.95f, 0, 1}, {0, 0, 1}, {1.95f, 0, 0}, {0, 0, 1}, 0.8f, true},
        {Held, {1.95f, 0, -2}, {0, 0, -2}, {1.95f, 0, -0.75f}, {0, 0, -1}, 1.6f, true},
        // The release clears the arrow and puts the base under the finger.
        {Up, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {0, 0, 0}, 0, false},
        {Down, {-2, 0, 4}, {0, 0, 0}, {-2, 0, 4}, {0, 0, 0}, 0, false},
        {Held,
         {-1, 0, 5},
         {1, 0, 1},
         {-1.88388f, 0, 4.11612f},
         {0.7071f, 0, 0.7071f},
         1.1314f,
         true},
    };
    int row = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(::testing::Message() << "row " << row++);
        if (f.action == Down) Tap(f.finger);
        if (f.action == Held) Move(f.finger);
        if (f.action == Up) Lift(f.finger);
        ExpectNear(stick->CurrentPosition(), f.finger);
        ExpectNear(stick->ArrowVector(), f.arrow);
        ExpectNear(stick->BasePosition(), f.base);
        ExpectNear(stick->Direction(), f.direction);
        EXPECT_NEAR(stick->DistanceFactor(), f.distanceFactor, 1e-4f);
        EXPECT_EQ(stick->HasMoved(), f.hasMoved);
    }
}

// The dead zone is a circle, since the arrow's length counts and not its larger component: (0.05,
// 0.05) is 0.071 long and inside, (0.08, 0.08) is 0.113 long and outside, although 0.09 along one
// axis is still inside.
TEST_F(JoystickControlTest, ArrowsInsideTheDeadZoneHaveNotMoved) {
    struct Case {
        Vector3 finger;
        bool hasMoved;
    };
    const Case cases[] = {
        {{0.05f, 0, 0.05f}, false}, {{0, 0, -0.09f}, false},    {{0.09f, 0, 0}, false},
        {{0.11f, 0, 0}, true},      {{-0.08f, 0, 0.08f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finger.x << " " << c.finger.z);
        Tap({0, 0, 0});
        Move(c.finger);
        EXPECT_EQ(stick->HasMoved(), c.hasMoved);
        // The direction has unit length even inside the dead zone. Normalizing so short an arrow
        // magnifies the rounding of the trip through pixels, about 14 times at length 0.07, hence
        // the wider tolerance.
        ExpectNear(stick->Direction(), engine::math::Normalized(c.finger), 1e-3f);
        Lift(c.finger);
    }
    stick->_minDistance = 0;
    Tap({0, 0, 0});
    game.Step();  // held without moving: a zero arrow has not moved even without a dead zone
    EXPECT_FALSE(stick->HasMoved());
    // An exact zero: a zero arrow must not be divided by its own length.
    EXPECT_EQ(stick->Direction(), Vector3(0));
}

// Fingers are placed in the camera's own frame, so the same finger is the same pixel however the
// camera is turned, and only the direction can change. With a yaw of 90 degrees, up the screen
// becomes +X.
TEST_F(JoystickControlTest, TheDirectionTurnsWithTheCamerasYawOnly) {
    struct Case {
        Vector3 cameraEuler;
        Vector3 finger;
        Vector3 direction;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  // up the screen: away from the camera
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{50, 180, 0}, {0, 0, 1}, {0, 0, -1}},  // the pitch is not read
        {{0, 45, 0}, {0, 0, 2}, {0.7071f, 0, 0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cameraEuler.y);
        camera->transform().SetEulerAngles(c.cameraEuler);
        Tap({0, 0, 0});
        Move(c.finger);
        ExpectNear(stick->Direction(), c.direction);
        Lift(c.finger);
    }
}

TEST_F(JoystickControlTest, RaisesItsOwnEventsAfterUpdatingItsState) {
    // Starts at a value the stick never takes here, so a listener that is not called fails the
    // test. The move leaves the base at 2 - 1.25 = 0.75; reading (2, 0, 1) in the listener shows
    // that the release moved it before raising the event.
    Vector3 baseAtRelease{-1};
    stick->MouseReleaseEvent.Add([&](Vector3) { baseAtRelease = stick->BasePosition(); });
    Tap({0, 0, 0});
    Move({2, 0, 0});
    Lift({2, 0, 1});
    EXPECT_EQ(record.Take(),
              (Lines{"tap 0.00 0.00 0.00", "move 2.00 0.00 0.00", "release 2.00 0.00 1.00"}));
    ExpectNear(baseAtRelease, {2, 0, 1});
}

}  // namespace
}  // namespace kit_testing
