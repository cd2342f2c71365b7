// The pointer as an input source: which event each frame raises, and the input plane.
#include "kit/input/MouseInputController.h"

#include "engine/core/Transform.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

using Lines = std::vector<std::string>;

// Listens to the pointer source itself, with no control in between.
class MouseInputControllerTest : public InputFixture {
  protected:
    MouseInputControllerTest() {
        record.Listen(source->MouseTapEvent, source->MouseMoveEvent, source->MouseReleaseEvent);
    }
    EventRecord record;
};

// Each call here runs one frame, and a frame raises at most one event: the press frame gives a tap
// without a move, the release frame a release without a move.
TEST_F(MouseInputControllerTest, RaisesTapThenMoveEveryHeldFrameThenRelease) {
    Tap({1, 0, 2});
    Move({1.5f, 0, 2});
    game.Step();  // held still: still a move
    Lift({-1, 0, 0.5f});
    game.Step();  // up and not held: nothing
    EXPECT_EQ(record.Take(), (Lines{"tap 1.00 0.00 2.00", "move 1.50 0.00 2.00",
                                    "move 1.50 0.00 2.00", "release -1.00 0.00 0.50"}));
}

TEST_F(MouseInputControllerTest, StaysSilentWhileDisabledButAForcedReleaseIsAlwaysHeard) {
    // The fixture switched input on; Reset switches it off again.
    source->Reset();
    EXPECT_FALSE(source->IsInputEnabled);
    Tap({0, 0, 0});
    Move({1, 0, 0});
    EXPECT_TRUE(record.Take().empty());
    // A forced release ignores the switch and carries the pointer's present place, (1, 0, 0),
    // although the move there was not heard.
    source->ForcedRelease();
    EXPECT_EQ(record.Take(), (Lines{"release 1.00 0.00 0.00"}));
    source->IsInputEnabled = true;
    Move({2, 0, 0});  // enabled mid-press: the held pointer moves without a tap
    EXPECT_EQ(record.Take(), (Lines{"move 2.00 0.00 0.00"}));
}

TEST_F(MouseInputControllerTest, ThePlaneIsTheScreenAtDepthTwentyInTheCamerasOwnFrame) {
    // A half-height of 20 tan 30 = 11.547 units over 480 pixels at the default 60 degrees.
    const float unitsPerPixel = 20 * std::tan(30 * engine::math::kDeg2Rad) / 480;
    struct Case {
        const char* name;
        Vector3 cameraAt, cameraEuler;
        Vector3 screen;
        Vector3 plane;
    };
    // Up the screen becomes z and the result's y is 0. A pixel is 11.547 / 480 = 0.02406 units, so
    // 100 pixels are about 2.406; the last row's pixel is 100 left of the centre and 100 above it.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, {270, 480, 0}, {0, 0, 0}},
        {"right", {0, 0, 0}, {0, 0, 0}, {370, 480, 0}, {100 * unitsPerPixel, 0, 0}},
        {"up", {0, 0, 0}, {0, 0, 0}, {270, 580, 0}, {0, 0, 100 * unitsPerPixel}},
        {"depth of the input ignored",
         {0, 0, 0},
         {0, 0, 0},
         {270, 380, -7},
         {0, 0, -100 * unitsPerPixel}},
        {"a moved and turned camera changes nothing",
         {5, 9, -3},
         {60, 135, 0},
         {170, 580, 0},
         {-100 * unitsPerPixel, 0, 100 * unitsPerPixel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().SetPosition(c.cameraAt);
        camera->transform().SetEulerAngles(c.cameraEuler);
        ExpectNear(source->ConvertMousePositionToCameraSpace(c.screen), c.plane);
    }
    // The same conversion, now from the live pointer. The camera keeps the last row's pose, which
    // again must not show in the result.
    game.platform().SetPointer({370, 480}, false);
    game.Step();
    ExpectNear(source->GetMouseWorldPosition(), {100 * unitsPerPixel, 0, 0});
}

// Uses a bare harness instead of the fixture, since the fixture would create the main camera.
TEST(MouseInputControllerWithoutCameraTest, ReadsTheOriginAndRaisesNothingUnasked) {
    engine::testing::Harness game;
    auto& source = game.scene().CreateObject("Pointer").AddComponent<MouseInputController>();
    // The pixel is off the centre on purpose: with a camera it would not give zero, so the origin
    // here is the answer for having no camera.
    EXPECT_EQ(source.ConvertMousePositionToCameraSpace({300, 300, 0}), Vector3(0));
    int heard = 0;
    source.MouseTapEvent.Add([&](Vector3) { ++heard; });
    game.Press({10, 10});  // disabled by default
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace kit_testing
