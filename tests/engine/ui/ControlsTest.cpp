/*
 * Builds one control per test at the screen centre, drives it through calls or a simulated
 * pointer, and checks its state and what its listeners hear. Element sizes are in canvas units,
 * two to a pixel, while pointer positions are in pixels. A 200 unit wide control centred on pixel
 * (270, 480) therefore covers x 220..320.
 */
#include "engine/ui/Button.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, ATogglesStateSetWithoutNotifyingRaisesNothing) {
    SceneObject& o = Element("Haptics", {0, 0}, {200, 200});
    auto& toggle = o.AddComponent<Toggle>();
    SceneObject& icon = Element("On", {0, 0}, {50, 50}, &o);
    toggle.SetGraphic(&icon);
    std::vector<bool> heard;
    toggle.onValueChanged.Add([&](bool on) { heard.push_back(on); });

    // The silent setter skips the listeners but still has to hide the icon.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(heard.empty());

    game.Press({270, 480});
    game.Release({270, 480});  // a click flips it and tells
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(icon.activeSelf());
    toggle.SetIsOn(true);  // no change: no notification
    toggle.SetIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The toggle is off at this point, so a click that got through would turn it on.
    toggle.SetInteractable(false);
    game.Press({270, 480});
    game.Release({270, 480});
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(ControlsTest, ASliderKeepsItsValueInRangeAndMovesItsFill) {
    SceneObject& o = Element("Progress", {0, 0}, {800, 40});
    auto& slider = o.AddComponent<Slider>();
    SceneObject& fill = Element("Fill", {0, 0}, {0, 0}, &o);
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });

    slider.SetValue(0.5f);
    slider.SetValue(1.4f);
    slider.SetValueWithoutNotify(0.25f);
    slider.SetValue(0.25f);
    // Two of the four calls are heard: 1.4 is clamped to 1, the third call is silent, and the last
    // asks for the value already held.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax(), Vector2(0.25f, 1));

    // Pressing three quarters across sets the value there: x 70..470 in pixels.
    game.Press({370, 480});
    // x 370 lies 300 of the 400 pixels from the left end, hence 0.75.
    EXPECT_NEAR(slider.value(), 0.75f, 1e-5f);
    // The drag runs past the right end, so the value is clamped to the maximum.
    game.MoveTo({900, 480});
    EXPECT_FLOAT_EQ(slider.value(), 1);

    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    // 3.4 becomes 3 before it is stored, so the normalized value is 3 / 10 and not 0.34.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    EXPECT_NEAR(slider.normalizedValue(), 0.3f, 1e-6f);
}

TEST_F(ControlsTest, AButtonClicksWhenReleasedOverIt) {
    auto& button = Element("Next", {0, 0}, {200, 200}).AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    game.Press({270, 480});
    game.Release({275, 485});
    game.Press({270, 480});
    game.Release({10, 10});  // slid off: no click
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheJoystickGivesADirectionWithinTheUnitCircle) {
    SceneObject& o = Element("Stick", {0, 0}, {400, 400});  // 100 px half width
    auto& stick = o.AddComponent<OnScreenJoystick>();
    SceneObject& knob = Element("Knob", {0, 0}, {100, 100}, &o);
    stick.SetHandle(knob.GetComponent<RectTransform>());

    // 50 px right of the centre, over a radius of 100 px, gives 0.5.
    game.Press({320, 480});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
    EXPECT_NEAR(stick.Vertical(), 0, 1e-5f);
    game.MoveTo({270, 300});  // far below: full deflection, straight down
    EXPECT_NEAR(stick.direction().y, -1, 1e-5f);
    EXPECT_NEAR(glm::length(stick.direction()), 1, 1e-5f);
    // The finger is 180 px away but the knob stops at the rim: 100 px, which is 200 canvas units.
    EXPECT_EQ(knob.GetComponent<RectTransform>()->anchoredPosition(), Vector2(0, -200));
    game.Release({270, 300});
    EXPECT_EQ(stick.direction(), Vector2(0));
    EXPECT_EQ(knob.GetComponent<RectTransform>()->anchoredPosition(), Vector2(0));
}

}  // namespace
}  // namespace engine::testing
