// The one-liners the interface layer's tweens come down to, on the real interface types.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ComponentTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace engine::tween {
namespace {

class UiPropertyTweensTest : public ::testing::Test {
  protected:
    SceneObject& Element() { return h.scene().CreateObject("element"); }
    // Frames of 0.05 s: the 0.5 s tweens below take ten of them, so Step(11) leaves one frame to
    // spare.
    testing::Harness h{0.05f};
};

TEST_F(UiPropertyTweensTest, SliderImageAndRectTransform) {
    SceneObject& o = Element();
    auto& slider = o.AddComponent<Slider>();
    auto& image = o.AddComponent<Image>();
    auto& rect = o.AddComponent<RectTransform>();
    image.SetColor(Color(1, 0.5f, 0, 1));

    Property(slider, &Slider::value, &Slider::SetValue, 0.6f, 0.5f);
    Property(image, &Image::fillAmount, &Image::SetFillAmount, 0.25f, 0.5f);
    Fade(image, &Image::color, &Image::SetColor, 0.0f, 0.5f);
    // Axis 1 is y: the tween brings it to 300 and must leave x at 0, just as Fade changes the
    // alpha and leaves red, green and blue.
    PropertyAxis<1>(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                    300.0f, 0.5f);
    h.Step(11);
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(image.color(), Color(1, 0.5f, 0, 0));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 300));

    Property(slider, &Slider::value, &Slider::SetValue, 0.0f, 0.5f);
    h.Step(2);
    // Kill counts one although two tweens were started on this slider, as the first has already
    // ended. The match on &slider shows that Property makes the component the tween's target by
    // itself.
    EXPECT_EQ(TweenSystem::Of(h.scene()).Kill(&slider), 1);
    const float stopped = slider.value();
    h.Step(10);
    EXPECT_EQ(slider.value(), stopped);
}

TEST_F(UiPropertyTweensTest, NumberAndTypedTexts) {
    auto& counter = Element().AddComponent<Text>();
    auto& message = Element().AddComponent<Text>();
    Text* c = &counter;
    Text* m = &message;
    TweenSystem& tweens = TweenSystem::Of(h.scene());
    tweens.To<int>([] { return 0; }, [c](int v) { c->SetText(std::to_string(v)); }, 250, 0.5f, c)
        .SetEase(Ease::Linear)
        .SetTarget(c);
    tweens
        .ToText([m]() -> const std::string& { return m->text(); },
                [m](const std::string& s) { m->SetText(s); }, "<b>Hi</b>!", 0.3f, true,
                ScrambleMode::None, {}, m)
        .SetTarget(m);
    // Two frames are 0.1 s. A fifth of 0.5 s gives 250 / 5 = 50, which needs the linear ease; a
    // third of 0.3 s gives one of the three visible characters. Tags take no time, so the opening
    // one comes with its first letter.
    h.Step(2);
    EXPECT_EQ(counter.text(), "50");
    EXPECT_EQ(message.text(), "<b>H");
    h.Step(10);
    EXPECT_EQ(counter.text(), "250");
    EXPECT_EQ(message.text(), "<b>Hi</b>!");
}

}  // namespace
}  // namespace engine::tween
