// Component property tweens, with stand-ins for the interface components of other layers.
#include "engine/tween/ComponentTweens.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace engine::tween {
namespace {

struct FakeSlider : Component {
    float value() const { return value_; }
    void SetValue(float v) { value_ = v; }
    float value_ = 1;
};
struct FakeImage : Component {
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    Color color_{1, 0, 0, 1};
};
struct FakeRect : Component {
    Vector2 anchoredPosition() const { return at_; }
    void SetAnchoredPosition(Vector2 p) { at_ = p; }
    Vector2 at_{100, 200};
};

class ComponentTweensTest : public ::testing::Test {
  protected:
    template <class C>
    C& Add() {
        return h.scene().CreateObject("ui").AddComponent<C>();
    }
    testing::Harness h{0.05f};
};

// A progress bar's animated move: stop what runs on the slider, then a speed-based linear
// tween after a delay, re-aimed from wherever the slider is.
TEST_F(ComponentTweensTest, SpeedBasedSliderTweenAfterADelayRestartedByTarget) {
    auto& slider = Add<FakeSlider>();
    auto animate = [&](float target) {
        TweenSystem::Of(h.scene()).Kill(&slider);
        Property(slider, &FakeSlider::value, &FakeSlider::SetValue, target, 1.0f)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetDelay(0.4f);
    };
    animate(0.25f);
    h.Step(8);  // 0.4 s: the delay
    EXPECT_EQ(slider.value(), 1);
    h.Step(5);  // 0.25 s at 1 unit per second
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);
    animate(0.5f);
    h.Step(8);
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f) << "the first tween was stopped where it was";
    h.Step(4);  // 0.2 s of the 0.25 s back up
    EXPECT_NEAR(slider.value(), 0.55f, 1e-4f);
    h.Step(2);
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_FALSE(TweenSystem::Of(h.scene()).IsTweening(&slider));
}

TEST_F(ComponentTweensTest, FadeChangesOnlyTheAlpha) {
    auto& image = Add<FakeImage>();
    Fade(image, &FakeImage::color, &FakeImage::SetColor, 0.0f, 0.5f).SetEase(Ease::Linear);
    h.Step(5);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
    Property(image, &FakeImage::color, &FakeImage::SetColor, Color(0, 0, 1, 0), 0.25f);
    h.Step(10);
    EXPECT_EQ(image.color(), Color(0, 0, 1, 0));
}

TEST_F(ComponentTweensTest, OneAxisOfAVectorProperty) {
    auto& rect = Add<FakeRect>();
    PropertyAxis<0>(rect, &FakeRect::anchoredPosition, &FakeRect::SetAnchoredPosition, -200.0f,
                    1.0f)
        .SetLoops(2, LoopType::Yoyo);
    PropertyAxis<1>(rect, &FakeRect::anchoredPosition, &FakeRect::SetAnchoredPosition, 500.0f,
                    1.0f);
    h.Step(20);
    EXPECT_NEAR(rect.anchoredPosition().x, -200, 1e-3f);
    EXPECT_EQ(rect.anchoredPosition().y, 500);
    h.Step(21);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(100, 500));
}

TEST_F(ComponentTweensTest, DestroyedComponentIsNeverTouched) {
    auto& slider = Add<FakeSlider>();
    Tween t = Property(slider, &FakeSlider::value, &FakeSlider::SetValue, 0.0f, 1.0f);
    h.Step(2);
    h.scene().Destroy(slider);
    h.Step(40);  // ASan reports any write to the freed component
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::tween
