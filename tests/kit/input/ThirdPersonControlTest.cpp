// The joystick control read from the on-screen widget: the arrow drops the widget's downward
// part, the direction turns with the control's own yaw, the raw widget reading is kept apart.
#include "kit/input/ThirdPersonControl.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

// The widget fills 200 x 200 pixels round the screen's centre (270, 480): full deflection is
// 100 pixels from there.
class ThirdPersonControlTest : public InputFixture {
  protected:
    ThirdPersonControlTest() {
        widget = &AddJoystickWidget();
        scene().Build("Car", [&](engine::SceneObject& o) {
            control = &o.AddComponent<ThirdPersonControl>();
            control->_inputController = source;
            control->_joystick = widget;
        });
        game.Step();
    }
    // Presses on the widget's centre and pulls it to `deflection` (each axis -1..1).
    void Pull(Vector2 deflection) {
        game.Press({270, 480});
        game.MoveTo(Vector2(270, 480) + deflection * 100.0f);
    }

    engine::OnScreenJoystick* widget = nullptr;
    ThirdPersonControl* control = nullptr;
};

TEST_F(ThirdPersonControlTest, TheArrowKeepsOnlyTheUpwardPartOfTheWidget) {
    struct Case {
        const char* name;
        float yaw;
        Vector2 widget;
        Vector3 arrow, direction;
        bool hasMoved, upwards;
    };
    const Case cases[] = {
        {"straight up", 0, {0, 1}, {0, 0, 1.25f}, {0, 0, 1}, true, true},
        {"right", 0, {1, 0}, {1.25f, 0, 0}, {1, 0, 0}, true, true},
        {"up and left", 0, {-0.6f, 0.8f}, {-0.75f, 0, 1}, {-0.6f, 0, 0.8f}, true, true},
        {"pulled straight down", 0, {0, -1}, {0, 0, 0}, {0, 0, 0}, false, false},
        {"down and right: sideways", 0, {0.6f, -0.8f}, {0.75f, 0, 0}, {1, 0, 0}, true, false},
        {"down, a hair to the left",
         0,
         {-0.05f, -0.99f},
         {-0.0625f, 0, 0},
         {-1, 0, 0},
         false,
         false},
        {"turned a quarter, up", 90, {0, 1}, {0, 0, 1.25f}, {1, 0, 0}, true, true},
        {"turned half, right", 180, {1, 0}, {1.25f, 0, 0}, {-1, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control->transform().SetEulerAngles({0, c.yaw, 0});
        Pull(c.widget);
        ExpectNear(control->UIJoystickDirection(), {c.widget.x, c.widget.y, 0}, 1e-3f);
        ExpectNear(control->ArrowVector(), c.arrow, 1e-3f);
        ExpectNear(control->Direction(), c.direction, 1e-3f);
        EXPECT_EQ(control->HasMoved(), c.hasMoved);
        EXPECT_EQ(control->JoystickUpwards(), c.upwards);
        game.Release({270, 480});
        EXPECT_EQ(control->ArrowVector(), Vector3(0));
        EXPECT_EQ(control->Direction(), Vector3(0));
        EXPECT_TRUE(control->JoystickUpwards()) << "at rest";
    }
}

TEST_F(ThirdPersonControlTest, TheWidgetReadsZeroWhileTheSourceIsDisabled) {
    Pull({0.5f, 0.5f});
    source->IsInputEnabled = false;
    EXPECT_EQ(control->UIJoystickDirection(), Vector3(0));
    EXPECT_TRUE(control->HasMoved()) << "the last move's arrow holds";
    source->IsInputEnabled = true;
    ExpectNear(control->UIJoystickDirection(), {0.5f, 0.5f, 0}, 1e-3f);

    control->_joystick = nullptr;  // a widget taken away reads as one at rest
    EXPECT_EQ(control->UIJoystickDirection(), Vector3(0));
    game.MoveTo({300, 600});
    EXPECT_EQ(control->ArrowVector(), Vector3(0));
}

}  // namespace
}  // namespace kit_testing
