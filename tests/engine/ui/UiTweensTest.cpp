// The interface's tween shortcuts on the real elements: each reaches its end value, targets its
// element, and ends with it.
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Harness.h"

namespace engine::tween {
namespace {

// Inside engine::tween the plain name testing finds engine::testing, so the test framework's own
// names need the leading colons. A harness frame lasts 0.05 s here, which makes a 0.5 s tween ten
// frames long.
class UiTweensTest : public ::testing::Test {
  protected:
    template <class C>
    C& Add() {
        // Each call makes a new object, so two components of the same type are still separate
        // tween targets.
        return h.scene().CreateObject("element").AddComponent<C>();
    }
    TweenSystem& tweens() { return TweenSystem::Of(h.scene()); }
    testing::Harness h{0.05f};
};

TEST_F(UiTweensTest, EachShortcutReachesItsEndAndIsKilledByItsElement) {
    auto& image = Add<Image>();
    auto& text = Add<Text>();
    auto& rect = Add<RectTransform>();
    auto& oneAxis = Add<RectTransform>();
    auto& slider = Add<Slider>();
    image.SetColor(Color(1, 0.5f, 0, 1));
    text.SetColor(Color::White());
    oneAxis.SetAnchoredPosition({10, 20});
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float v) { heard.push_back(v); });

    DoFade(image, 0, 0.5f);
    DoFillAmount(image, 0.25f, 0.5f);
    DoColor(text, Color::Red(), 0.5f);
    DoAnchorPos(rect, {0, 300}, 0.5f);
    // The two tweens share one position and end at different times, so each must write its own
    // axis and leave the other as it finds it.
    DoAnchorPosX(oneAxis, -300, 0.5f);
    DoAnchorPosY(oneAxis, 40, 0.25f);
    DoValue(slider, 0.6f, 0.5f).SetEase(Ease::Linear);
    // Ten frames cover the longest tween; the eleventh is a margin for rounding in the summed
    // frame times.
    h.Step(11);
    EXPECT_EQ(image.color(), Color(1, 0.5f, 0, 0)) << "the fade leaves red, green and blue";
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_EQ(text.color(), Color::Red());
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 300));
    EXPECT_EQ(oneAxis.anchoredPosition(), Vector2(-300, 40)) << "each axis its own tween";
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    ASSERT_GE(heard.size(), 10u) << "the slider's listeners hear every step";
    // The second step is at 0.1 s of 0.5 s, so the linear value is 0.6 * 0.2 = 0.12.
    EXPECT_NEAR(heard[1], 0.12f, 1e-4f);

    DoFade(image, 1, 1);
    DoFillAmount(image, 1, 1);
    DoValue(slider, 0, 1);
    h.Step(2);
    // Kill returns how many tweens it ended on that target: the fade and the fill here, with the
    // finished ones from above not counted.
    EXPECT_EQ(tweens().Kill(&image), 2);
    EXPECT_EQ(tweens().Kill(&slider), 1);
    const Color stoppedAt = image.color();
    h.Step(20);
    EXPECT_EQ(image.color(), stoppedAt);
}

TEST_F(UiTweensTest, TypingAndCountingTexts) {
    auto& message = Add<Text>();
    auto& counter = Add<Text>();
    DoText(message, "<b>Hi</b>!", 0.3f);
    DoCounter(counter, 100, 350, 0.5f).SetEase(Ease::Linear);
    h.Step(2);
    // The text has five units: the opening tag, H, i, the closing tag and the exclamation mark.
    // Two of them are out after 0.1 s.
    EXPECT_EQ(message.text(), "<b>H");  // a tag counts as one character
    EXPECT_EQ(message.plainText(), "H");
    // 100 + 250 * 0.1 / 0.5 = 150.
    EXPECT_EQ(counter.text(), "150");
    h.Step(10);
    EXPECT_EQ(message.text(), "<b>Hi</b>!");
    EXPECT_EQ(counter.text(), "350");
    EXPECT_FALSE(tweens().IsTweening(&message));

    // A large negative end, still within a 32-bit int, must come out digit for digit.
    DoCounter(counter, 0, -2000000000, 0.5f).SetEase(Ease::Linear);
    h.Step(11);
    EXPECT_EQ(counter.text(), "-2000000000");
}

TEST_F(UiTweensTest, ATweenEndsWithItsElement) {
    auto& image = Add<Image>();
    auto& text = Add<Text>();
    const Tween fade = DoFade(image, 0, 1);
    const Tween typing = DoText(text, "a long message", 1);
    h.Step(3);
    // Both tweens are at 0.15 s of 1 s. From here on the test may use the tween handles, but not
    // the references to the destroyed components.
    h.scene().Destroy(image.gameObject());
    h.scene().Destroy(text.gameObject());
    h.Step(3);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(typing.IsActive());
    EXPECT_EQ(tweens().liveCount(), 0u);
}

}  // namespace
}  // namespace engine::tween
