/*
 * Drives the red border's fades in 0.01 s frames and judges them by the border's alpha alone. Make
 * builds a fresh component with a 0.2 s fade-in and a 0.3 s fade-out and steps one frame, after
 * which the border is clear. The tests then start a fade, sample its peak and look again once
 * everything has settled, which tells a border that stays from one that hides itself.
 */
#include "ui/ScreenWrongActionFeedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/Image.h"
#include "tests/support/Harness.h"

namespace {

class ScreenWrongActionFeedbackTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    ScreenWrongActionFeedback* feedback = nullptr;
    engine::Image* border = nullptr;

    // Has to run before a test touches `feedback` or `border`, which are null until then.
    void Make(float maxAlpha) {
        h.scene().Build("Feedback", [&](engine::SceneObject& root) {
            border = &root.AddComponent<engine::Image>();
            // Starts opaque, so that an alpha of 0 after the first frame is the component's doing.
            border->SetColor({0.9f, 0.1f, 0.2f, 1});
            feedback = &root.AddComponent<ScreenWrongActionFeedback>();
            feedback->_border = border;
            feedback->_borderMaxAlpha = maxAlpha;
            feedback->_showDuration = 0.2f;
            feedback->_hideDuration = 0.3f;
        });
        h.Step();
    }
    float alpha() const { return border->color().a; }
    // The highest alpha seen over `seconds`, and the alpha then.
    float PeakOver(float seconds) {
        float peak = alpha();
        const float until = h.time() + seconds;
        // The small margin keeps rounding in the summed frame times from adding an extra frame.
        while (h.time() < until - 1e-4f) {
            h.Step();
            peak = std::max(peak, alpha());
        }
        return peak;
    }
};

TEST_F(ScreenWrongActionFeedbackTest, TheFirstFrameClearsTheBorderKeepingItsColour) {
    Make(1);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(border->color().r, 0.9f);
    EXPECT_FLOAT_EQ(border->color().b, 0.2f);
}

TEST_F(ScreenWrongActionFeedbackTest, FadesToTheClampedIntensityAndOptionallyBack) {
    struct Case {
        const char* name;
        float maxAlpha;
        std::function<void(ScreenWrongActionFeedback&)> show;
        float peak;     // over the first 0.25 s
        float settled;  // 2 s later
    };
    // The target alpha is the intensity, limited to 0..1, times the maximum: 0.5 * 0.8 = 0.4. The
    // second argument is the hold before hiding: 0 hides right after the fade-in, 0.5 waits half a
    // second, and a negative value or none stays.
    const Case cases[] = {
        {"Show(2.5, -1) clamps and stays", 1, [](auto& f) { f.Show(2.5f, -1); }, 1, 1},
        {"Show(0.5, 0) with 0.8 gives 0.4, then 0", 0.8f, [](auto& f) { f.Show(0.5f, 0); }, 0.4f,
         0},
        {"Show() stays at the maximum", 0.6f, [](auto& f) { f.Show(); }, 0.6f, 0.6f},
        {"Show(0.25) stays", 1, [](auto& f) { f.Show(0.25f); }, 0.25f, 0.25f},
        {"a negative intensity shows nothing", 1, [](auto& f) { f.Show(-3, -1); }, 0, 0},
        {"ShowAndHide", 0.5f, [](auto& f) { f.ShowAndHide(); }, 0.5f, 0},
        {"Show(1, 0.5) holds, then hides", 1, [](auto& f) { f.Show(1, 0.5f); }, 1, 0},
        {"a maximum of 0 is taken as 0.01", 0, [](auto& f) { f.Show(); }, 0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs its own maximum and no fade left over. The old pointers must not be
        // used again until Make has replaced them.
        h.scene().DestroyAll();
        Make(c.maxAlpha);
        c.show(*feedback);
        EXPECT_NEAR(PeakOver(0.25f), c.peak, 2e-3f);
        // The longest case takes 0.2 + 0.5 + 0.3 = 1 s, so nothing is still moving afterwards.
        h.StepSeconds(2);
        EXPECT_NEAR(alpha(), c.settled, 1e-4f);
    }
}

TEST_F(ScreenWrongActionFeedbackTest, HoldingBeforeTheHideKeepsTheFullAlphaMeanwhile) {
    Make(1);
    feedback->Show(1, 0.5f);
    // Fade-in and hold end at 0.2 + 0.5 = 0.7 s; the two checks, at 0.65 and 0.75 s, lie on either
    // side.
    h.StepSeconds(0.65f);
    EXPECT_NEAR(alpha(), 1, 1e-4f);
    h.StepSeconds(0.1f);
    EXPECT_LT(alpha(), 1);
}

TEST_F(ScreenWrongActionFeedbackTest, ANewFadeKillsTheRunningOneWithoutFinishingIt) {
    Make(1);
    feedback->ShowAndHide();
    h.StepSeconds(0.1f);
    const float partway = alpha();
    ASSERT_GT(partway, 0.1f);
    feedback->Show(0.3f, -1);  // takes over from where the flash got to
    h.Step();
    // The new fade heads down towards 0.3, while the flash, still in its fade-in, would have kept
    // rising.
    EXPECT_LT(alpha(), partway);
    h.StepSeconds(1);
    EXPECT_NEAR(alpha(), 0.3f, 1e-4f) << "the first flash's fade-out never came";

    feedback->Hide();
    h.StepSeconds(0.31f);
    EXPECT_NEAR(alpha(), 0, 1e-4f);
    h.StepSeconds(1);
    EXPECT_NEAR(alpha(), 0, 1e-4f);
}

TEST_F(ScreenWrongActionFeedbackTest, IsTheScenesService) {
    Make(1);
    EXPECT_EQ(ScreenWrongActionFeedback::Instance(), feedback);
}

}  // namespace
