// The toolkit's progress bars: the two-slider bar's timings in both directions, clamping, a
// change mid-animation and the one-layer mode; the ring's arc speed, its pop-in and pop-out;
// the demo commands on both bars.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/Harness.h"
#include "toolkit/ProgressBars/InGameLinearAbstractProgressBar.h"
#include "toolkit/ProgressBars/InGameRadialAbstractProgressBar.h"
#include "toolkit/ProgressBars/TestProgressBar.h"

namespace {

using TarnGames::InGameLinearAbstractProgressBar;
using TarnGames::InGameRadialAbstractProgressBar;
using TarnGames::TestProgressBar;

constexpr float kStep = 1.0f / 64;  // exact in binary: frame times add up without drift
// A slider moving one unit per second covers 1/64, about 0.016, in a frame, so this tolerance
// allows for one frame of lateness.
constexpr float kNear = 0.02f;

// --- the two-slider bar ---------------------------------------------------------------------

// A bar of two sliders in a scene of its own.
struct LinearBarRig {
    engine::testing::Harness h{kStep};
    InGameLinearAbstractProgressBar* bar = nullptr;
    engine::Slider* back = nullptr;
    engine::Slider* front = nullptr;

    // The sliders, the mode and the start value are set inside the build callback, because tests
    // read the bar's starting state right after Build, before any frame has run.
    void Build(float value, bool oneLayer = false) {
        engine::Scene& s = h.scene();
        s.Build("Bar", [&](engine::SceneObject& root) {
            root.AddComponent<engine::RectTransform>();
            back = &s.CreateObject("Back", &root.transform()).AddComponent<engine::Slider>();
            front = &s.CreateObject("Front", &root.transform()).AddComponent<engine::Slider>();
            bar = &root.AddComponent<InGameLinearAbstractProgressBar>();
            bar->_backSlider = back;
            bar->_frontSlider = front;
            bar->_useOneLayer = oneLayer;
            bar->_currentValue = value;
        });
    }
    // Runs until `seconds` after the change.
    void RunTo(float seconds) {
        // Takes a time since the rig was made, not a duration: RunTo(0.55) after RunTo(0.38) runs
        // 0.17 s. Whole frames are run, so each stop can land up to one frame late, and the
        // lateness of several stops adds up.
        h.StepSeconds(seconds - elapsed);
        elapsed = seconds;
    }
    float elapsed = 0;
};

// Gives each TEST_F one bar with its members in reach. Tests that loop over cases make a
// LinearBarRig per round instead, so that no slider position or clock carries over.
class LinearBarTest : public ::testing::Test, protected LinearBarRig {};

TEST(LinearBarTimingTest, TheLayerThatLeadsJumpsAndTheOtherFollowsAfterTheDelayAtItsSpeed) {
    struct Case {
        float from, to;
        float travel;  // seconds of the animated slider's move, after the 0.4 s delay
        bool rises;
    };
    // The travel time equals the distance, as the slider moves one unit per second: 0.2 to 0.5
    // takes 0.3 s after the delay.
    for (const Case& c : {Case{0.2f, 0.5f, 0.3f, true}, Case{0.5f, 0.3f, 0.2f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        LinearBarRig r;
        r.Build(c.from);
        r.bar->SetValue(c.to);
        // On a rise the back slider shows the target first and the front one fills up to it; on a
        // drop the front one falls first and the back one catches up.
        engine::Slider* jumping = c.rises ? r.back : r.front;
        engine::Slider* trailing = c.rises ? r.front : r.back;
        EXPECT_FLOAT_EQ(jumping->value(), c.to) << "at once";
        EXPECT_FLOAT_EQ(r.bar->GetValue(), c.to);

        r.RunTo(0.38f);
        EXPECT_FLOAT_EQ(trailing->value(), c.from) << "still waiting out the delay";
        // For the rise this is 0.55 s, half of the 0.3 s move, with the slider expected near 0.35.
        r.RunTo(0.4f + c.travel / 2);
        EXPECT_NEAR(trailing->value(), (c.from + c.to) / 2, kNear) << "linear, halfway";
        r.RunTo(0.4f + c.travel - 0.03f);
        EXPECT_NE(trailing->value(), c.to) << "not there before its time";
        r.RunTo(0.4f + c.travel + 0.02f);
        EXPECT_FLOAT_EQ(trailing->value(), c.to);
        EXPECT_FLOAT_EQ(jumping->value(), c.to);
    }
}

TEST_F(LinearBarTest, TheValueIsClampedWhileTheSlidersLimitItThemselves) {
    Build(0.5f);
    const std::pair<float, float> cases[] = {{1.4f, 1}, {-0.2f, 0}, {0.7f, 0.7f}};
    for (const auto& [asked, stored] : cases) {
        bar->SetValue(asked);
        EXPECT_FLOAT_EQ(bar->GetValue(), stored) << asked;
        // Outlasts the 0.4 s delay plus a move across the whole range, which takes 1 s, so each
        // case starts with both sliders at rest.
        h.StepSeconds(2);
        EXPECT_FLOAT_EQ(front->value(), stored) << asked;
        EXPECT_FLOAT_EQ(back->value(), stored) << asked;
    }
}

TEST_F(LinearBarTest, ASecondChangeMidAnimationStopsTheFirstAndStartsFromWhereTheSlidersAre) {
    Build(0.2f);
    bar->SetValue(0.5f);
    RunTo(0.55f);  // the front slider halfway, at 0.35
    // Read from the slider, since whole frames put it only near 0.35; the later checks need the
    // exact place.
    const float reached = front->value();
    ASSERT_NEAR(reached, 0.35f, kNear);

    bar->SetValue(0.9f);
    EXPECT_FLOAT_EQ(back->value(), 0.9f);
    // Still inside the second change's own 0.4 s delay. Had the first move gone on, it would have
    // reached 0.5 by now.
    RunTo(0.55f + 0.38f);
    EXPECT_FLOAT_EQ(front->value(), reached) << "the first move stopped where it was";
    // From about 0.35 to 0.9 is 0.55 units, hence 0.55 s of travel; 0.275 s is its midpoint.
    RunTo(0.55f + 0.4f + 0.275f);
    EXPECT_NEAR(front->value(), (reached + 0.9f) / 2, kNear) << "the new one starts from there";
    RunTo(0.55f + 0.4f + 0.55f + 0.02f);
    EXPECT_FLOAT_EQ(front->value(), 0.9f);
}

TEST_F(LinearBarTest, OneLayerHidesTheBackSliderAndMovesTheFrontOneWithoutDelay) {
    Build(0.2f, true);
    EXPECT_FALSE(back->gameObject().activeSelf());
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(front->value(), 0.2f) << "animated, not a jump";
    // With no delay, 0.15 s at one unit per second brings the slider from 0.2 to 0.35.
    RunTo(0.15f);
    EXPECT_NEAR(front->value(), 0.35f, kNear);
    RunTo(0.32f);
    EXPECT_FLOAT_EQ(front->value(), 0.5f);
    // The hidden slider is left out of the change altogether and keeps its start value.
    EXPECT_FLOAT_EQ(back->value(), 0.2f);
    bar->SetValue(0.1f);
    RunTo(0.32f + 0.1f);
    EXPECT_NEAR(front->value(), 0.4f, kNear) << "a drop animates too, at once";
}

TEST_F(LinearBarTest, HideShrinksThenDeactivatesAndAShowRightAfterItWins) {
    Build(0.5f);
    bar->Hide(false);
    RunTo(0.32f);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->transform().localScale(), engine::Vector3(0));

    bar->Show();
    RunTo(0.64f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_NEAR(bar->transform().localScale().x, 1, 1e-4f);

    bar->Hide(false);
    // Only 0.1 s into the pop-out, so its end is still pending when Show is called. If Show left
    // it running, the bar would be inactive by the check at 1.3 s.
    RunTo(0.74f);
    bar->Show();  // before the pop-out has finished
    RunTo(1.3f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_NEAR(bar->transform().localScale().x, 1, 1e-4f);
}

TEST_F(LinearBarTest, AHideStopsThePendingPopInAndLeavesACallersTweensAlone) {
    // Hidden 0.1 s into its pop-in, with a caller's move of its own running on the transform.
    for (const bool withoutAnimation : {true, false}) {
        SCOPED_TRACE(withoutAnimation ? "at once" : "animated");
        LinearBarRig r;
        r.Build(0.5f);
        // An immediate hide first, so that Show starts a pop-in from scale 0 for the next Hide to
        // interrupt.
        r.bar->Hide(true);
        r.bar->Show();
        // Shares the transform with the bar's own scale tweens. If Hide stopped every tween on the
        // transform instead of just its own, y would stay short of 4.
        engine::tween::LocalMove(r.bar->transform(), {0, 4, 0}, 0.4f);
        r.RunTo(0.1f);
        r.bar->Hide(withoutAnimation);
        r.RunTo(0.6f);
        EXPECT_FALSE(r.bar->gameObject().activeSelf());
        EXPECT_EQ(r.bar->transform().localScale(), engine::Vector3(0)) << "hidden is scale 0";
        EXPECT_NEAR(r.bar->transform().localPosition().y, 4, 1e-4f) << "the caller's move ran on";

        r.bar->Show();
        // Shortly after Show the scale must be strictly between hidden and full, which tells a
        // pop-in from a plain jump to 1.
        r.RunTo(0.6f + 0.05f);
        EXPECT_GT(r.bar->transform().localScale().x, 0.05f);
        EXPECT_LT(r.bar->transform().localScale().x, 0.9f) << "the next Show pops in again";
        r.RunTo(1.0f);
        EXPECT_NEAR(r.bar->transform().localScale().x, 1, 1e-4f);
    }
}

// --- the ring -------------------------------------------------------------------------------

class RadialBarTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{kStep};
    InGameRadialAbstractProgressBar* bar = nullptr;
    engine::SpriteRenderer* ring = nullptr;
    // Away from the origin, so a bar that returned to zero instead of its starting place would be
    // noticed.
    const engine::Vector3 rest{2, 1, 0};

    void Build(float value, bool hideAtStart) {
        engine::Scene& s = h.scene();
        s.Build("Ring", [&](engine::SceneObject& root) {
            root.transform().SetLocalPosition(rest);
            // The ring starts at scale 0, the state a hidden bar is expected to be in.
            root.transform().SetLocalScale(engine::Vector3(0));
            ring = &root.AddComponent<engine::SpriteRenderer>();
            bar = &root.AddComponent<InGameRadialAbstractProgressBar>();
            bar->_progressBar = ring;
            bar->_currentValue = value;
            bar->_hideAtStart = hideAtStart;
        });
    }
    // The arc is the empty part of the ring in degrees, 360 * (1 - value): 0 when full, 270 at a
    // quarter, 360 when empty.
    float Arc() const { return ring->sharedMaterial()->GetFloat("_Arc2", -1); }
};

TEST_F(RadialBarTest, FromFullAQuarterEmptiesTheArcTo270DegreesIn075Seconds) {
    Build(1, true);
    ASSERT_FLOAT_EQ(Arc(), 0) << "a full ring";
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.25f);
    // The arc turns 360 degrees per second, so it is near 252 here and needs 0.75 s for all 270.
    // It runs even though the ring is hidden at the start.
    h.StepSeconds(0.7f);
    EXPECT_GT(Arc(), 200);
    EXPECT_LT(Arc(), 270);
    h.StepSeconds(0.06f);
    EXPECT_FLOAT_EQ(Arc(), 270);
}

TEST_F(RadialBarTest, TheRingHasItsOwnMaterialAndAJumpStopsARunningArc) {
    Build(0, true);
    EXPECT_NE(ring->sharedMaterial(), nullptr);
    EXPECT_EQ(ring->sharedMaterial(), bar->_progressBarMaterial);
    EXPECT_FLOAT_EQ(Arc(), 360) << "an empty ring";

    // Filling from empty would take a full second, so the jump 0.2 s later meets a running arc.
    // The 1.2 s wait gives a leftover animation time to pull the arc away from 180.
    bar->SetValue(1);
    h.StepSeconds(0.2f);
    bar->SetValueImmediately(0.5f);
    h.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Arc(), 180);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    // Out-of-range values are clamped before the arc is worked out: 1.5 counts as full and -1 as
    // empty.
    const std::pair<float, float> clamped[] = {{1.5f, 0}, {-1, 360}};
    for (const auto& [asked, arc] : clamped) {
        bar->SetValueImmediately(asked);
        EXPECT_FLOAT_EQ(Arc(), arc) << asked;
    }
}

TEST_F(RadialBarTest, ItPopsInOnCreationRisingOneUnitAndScalingToOne) {
    Build(0.5f, false);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // Caught midway through the pop-in, which is over by the next stop at about 0.155 s. The upper
    // bound lies above 1, so an easing that overshoots passes too.
    h.StepSeconds(0.075f);
    const float midScale = bar->transform().localScale().x;
    EXPECT_GT(midScale, 0.3f);
    EXPECT_LT(midScale, 1.2f);
    h.StepSeconds(0.08f);
    const engine::Vector3 up = bar->transform().localPosition() - rest;
    EXPECT_NEAR(up.y, 1, 1e-4f);
    EXPECT_NEAR(up.x, 0, 1e-4f);
    EXPECT_NEAR(bar->transform().localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(Arc(), 180);
}

TEST_F(RadialBarTest, HiddenAtStartItWaitsAtRestAndAShowStopsAPendingHide) {
    Build(0.5f, true);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->transform().localScale(), engine::Vector3(0));
    EXPECT_EQ(bar->transform().localPosition(), rest);

    bar->Show();
    h.StepSeconds(0.2f);
    bar->Hide(false);
    h.StepSeconds(0.05f);
    bar->Show();  // the pop-out's end must not hide it afterwards
    // Long enough for the interrupted pop-out to have ended, had it been left running.
    h.StepSeconds(0.3f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_NEAR(bar->transform().localScale().x, 1, 1e-4f);

    bar->Hide(false);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_NEAR(bar->transform().localScale().x, 0, 1e-4f);
    // The one-unit rise of the pop-in is taken back in full, even after an interrupted hide.
    // Otherwise repeated shows would carry the ring further up each time.
    EXPECT_NEAR(glm::distance(bar->transform().localPosition(), rest), 0, 1e-4f);
}

// --- the demo commands on both bars ---------------------------------------------------------

TEST(TestProgressBarTest, IncrementAndDecrementStepByThreeTenthsWithinTheRange) {
    // Both kinds are driven through the abstract base, so the demo's commands must behave alike on
    // either.
    for (bool radial : {false, true}) {
        SCOPED_TRACE(radial ? "radial" : "linear");
        engine::testing::Harness h{kStep};
        engine::Scene& s = h.scene();
        TarnGames::AbstractProgressBar* bar = nullptr;
        s.Build("Bar", [&](engine::SceneObject& root) {
            if (radial) {
                auto& ring = root.AddComponent<InGameRadialAbstractProgressBar>();
                ring._progressBar = &root.AddComponent<engine::SpriteRenderer>();
                ring._currentValue = 0.2f;
                bar = &ring;
            } else {
                auto& linear = root.AddComponent<InGameLinearAbstractProgressBar>();
                // No back slider is assigned here, so this also covers a linear bar that has only
                // its front one.
                linear._frontSlider =
                    &s.CreateObject("Front", &root.transform()).AddComponent<engine::Slider>();
                linear._currentValue = 0.2f;
                bar = &linear;
            }
        });
        auto& demo = s.CreateObject("Demo").AddComponent<TestProgressBar>();
        demo._abstractProgressBar = bar;
        // From 0.2 the steps give 0.5 and 0.8; the third would be 1.1 and is held at 1.
        for (float expected : {0.5f, 0.8f, 1.0f}) {
            demo.Increment();
            EXPECT_NEAR(bar->GetValue(), expected, 1e-6f);
        }
        demo.Decrement();
        // Counts down from the clamped 1, not from 1.1, which would give 0.8.
        EXPECT_NEAR(bar->GetValue(), 0.7f, 1e-6f);
        demo.Hide();
        // Half a second outlasts the pop-out of both kinds, so the bar is already inactive when
        // checked.
        h.StepSeconds(0.5f);
        EXPECT_FALSE(bar->gameObject().activeSelf());
        demo.Show();
        h.StepSeconds(0.5f);
        EXPECT_TRUE(bar->gameObject().activeSelf());
    }
}

}  // namespace
