// The floating stick drawn: base and knob where the stick's base and the finger are, shown
// only while held, the base as wide as the stick's reach on screen.
#include "kit/input/JoystickView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/input/PointerHelper.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

// Builds the stick first, because the view is placed on a canvas for an existing stick. The
// closing frame lets the view run once with nothing pressed, before a test looks at it.
class JoystickViewTest : public InputFixture {
  protected:
    JoystickViewTest() {
        canvas = &scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        scene().Build("Stick", [&](engine::SceneObject& o) {
            stick = &o.AddComponent<JoystickControl>();
            stick->_inputController = source;
        });
        view = &JoystickView::Place(*canvas, *stick);
        // The discs are looked up by name among the canvas's children, so these names have to
        // match the ones the view gives them.
        base = canvas->transform()
                   .Find("JoystickBase")
                   ->gameObject()
                   .GetComponent<engine::RectTransform>();
        knob = canvas->transform()
                   .Find("JoystickKnob")
                   ->gameObject()
                   .GetComponent<engine::RectTransform>();
        game.Step();
    }
    // The centre of the rectangle as laid out, in screen pixels, comparable with PixelAt.
    static Vector2 Centre(const engine::RectTransform& r) { return r.screenRect().center(); }

    engine::SceneObject* canvas = nullptr;
    JoystickControl* stick = nullptr;
    JoystickView* view = nullptr;
    engine::RectTransform* base = nullptr;
    engine::RectTransform* knob = nullptr;
};

TEST_F(JoystickViewTest, DrawsTheBaseAndKnobWhereTheStickHasThemWhileHeld) {
    // Half the screen's height, 480 pixels, shows 20 tan 30 = 11.547 units at the input plane's
    // depth, so a unit is about 41.57 pixels.
    const float pixelsPerUnit = 480 / (20 * std::tan(30 * engine::math::kDeg2Rad));
    EXPECT_FALSE(base->gameObject().activeSelf());
    EXPECT_FALSE(knob->gameObject().activeSelf());
    struct Row {
        const char* name;
        int action;  // 0 tap, 1 move, 2 lift
        Vector3 finger, base;
        bool shown;
    };
    // One gesture again, each row going on from the last. At 4 the finger is 3 from the base,
    // beyond the reach of 1.25, so the base follows to 4 - 1.25 = 2.75.
    const Row rows[] = {
        {"tap: both under the finger", 0, {1, 0, -2}, {1, 0, -2}, true},
        {"within reach: the base stays", 1, {1.5f, 0, -2}, {1, 0, -2}, true},
        {"beyond: the base is pulled after", 1, {4, 0, -2}, {2.75f, 0, -2}, true},
        {"lifted: hidden", 2, {4, 0, -2}, {4, 0, -2}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.action == 0) Tap(r.finger);
        if (r.action == 1) Move(r.finger);
        if (r.action == 2) Lift(r.finger);
        EXPECT_EQ(view->IsShown(), r.shown);
        EXPECT_EQ(base->gameObject().activeSelf(), r.shown);
        EXPECT_EQ(knob->gameObject().activeSelf(), r.shown);
        // Once hidden, the discs' places are not checked, so the last row's base is not compared.
        if (!r.shown) continue;
        const Vector2 basePixel = PixelAt(r.base), fingerPixel = PixelAt(r.finger);
        // Both the pixels the view reports and the rectangles actually laid out are compared, so
        // neither can drift from the other.
        EXPECT_NEAR(glm::length(view->BaseOnScreen() - basePixel), 0, 0.01f);
        EXPECT_NEAR(glm::length(view->KnobOnScreen() - fingerPixel), 0, 0.01f);
        EXPECT_NEAR(glm::length(Centre(*base) - basePixel), 0, 0.01f);
        EXPECT_NEAR(glm::length(Centre(*knob) - fingerPixel), 0, 0.01f);
        // The width is the diameter of the reach: 2.5 units, about 103.9 pixels.
        EXPECT_NEAR(base->screenRect().width, 2 * 1.25f * pixelsPerUnit, 0.05f);
    }
}

// The tap puts both discs right under the finger, and the second frame tests the pointer with them
// already showing. If they counted as interface elements, holding the stick would look like
// touching the interface.
TEST_F(JoystickViewTest, ItsDiscsAreNotInterfaceElementsUnderTheFinger) {
    Tap({0, 0, 0});
    game.Step();
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(PointerHelper::IsPointerOverUIObject());
}

// The stick is taken away in mid-press, when the discs are showing, so the next frame has to hide
// them and not merely leave them hidden.
TEST_F(JoystickViewTest, WithoutAStickItStaysHidden) {
    Tap({0, 0, 0});
    view->_joystickControl = nullptr;
    game.Step();
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(knob->gameObject().activeSelf());
}

}  // namespace
}  // namespace kit_testing
