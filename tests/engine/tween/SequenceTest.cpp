// Sequences on a stand-alone TweenSystem stepped by chosen deltas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

// Builds timelines out of tweens, intervals and callbacks on a private TweenSystem, advances it by
// explicit deltas and checks the plain floats, the log and the handles afterwards. Time passes
// only through sys.Update, so each expected value follows from the sum of the deltas so far. To
// ties a tween to a float it holds by reference, which must outlive the updates that write it.
// Note appends a name to log, which makes the order of callbacks checkable.
class SequenceTest : public ::testing::Test {
  protected:
    // Linear unless told otherwise, so a value partway through a step is plain proportion.
    Tween To(float& v, float end, float duration, Ease ease = Ease::Linear) {
        return sys.To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(ease);
    }
    // The text is captured by copy because the callback runs long after the parameter is gone.
    Callback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    TweenSystem sys;
    std::vector<std::string> log;
};

// An interval, a show step, a fall and a hide step, with a circular-in ease over the whole
// 1.3 s timeline: the show step comes when the eased timeline passes 0.5 s, which is well
// after 0.5 s of real time, and the model lands exactly as the timeline ends.
TEST_F(SequenceTest, EaseAppliesToTheWholeTimelineIntervalIncluded) {
    float height = 3;
    bool shown = false;
    // Negative means the show step has not been seen yet; the loop below stores only the first
    // time.
    float shownAt = -1;
    Sequence fall = sys.NewSequence()
                        .AppendInterval(0.5f)
                        .AppendCallback([&] { shown = true; })
                        .Append(To(height, 0.2f, 0.8f, Ease::OutQuad))
                        .AppendCallback([&] { shown = false; })
                        .SetEase(Ease::InCirc);
    // The interval gives 0.5 s and the fall 0.8 s; callbacks take no time on the timeline.
    EXPECT_FLOAT_EQ(fall.Duration(), 1.3f);
    int completed = 0;
    fall.OnComplete([&] { ++completed; });

    float t = 0;
    for (int frame = 0; frame < 129; ++frame) {  // up to 1.29 s
        sys.Update(0.01f);
        t += 0.01f;
        if (shown && shownAt < 0) shownAt = t;
    }
    // 1.3 x in-circ(t / 1.3) = 0.5 at t = 1.0247 s.
    EXPECT_NEAR(shownAt, 1.0247f, 0.011f);
    // At 1.29 s the eased timeline stands near 1.14 s, about 0.64 s into the fall, so the height
    // is still above its end and the hide step has not run.
    EXPECT_TRUE(shown);
    EXPECT_GT(height, 0.2f);
    // Steps 0.01 s past the end: the overshoot must be cut off, leaving exactly 0.2 and one
    // completion.
    sys.Update(0.02f);
    EXPECT_FALSE(shown);
    EXPECT_EQ(height, 0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fall.IsActive());
}

// One large update has to cross the interval and land inside the fall. Both eases apply, one after
// the other: the sequence's picks the timeline position, then the step's shapes the value.
TEST_F(SequenceTest, NestedStepsFollowTheEasedTimeline) {
    float height = 3;
    sys.NewSequence()
        .AppendInterval(0.5f)
        .Append(To(height, 0.2f, 0.8f, Ease::OutQuad))
        .SetEase(Ease::InCirc);
    sys.Update(1.2f);
    // Eased timeline: 1.3 x in-circ(1.2 / 1.3) = 0.8 s, 0.3 s into the fall.
    const float fall = Evaluate(Ease::OutQuad, 0.3f / 0.8f);
    // Out-quad at 0.375 is 1 - 0.625 squared = 0.609, so the height is about 1.29.
    EXPECT_NEAR(height, 3 + (0.2f - 3) * fall, 1e-4f);
}

TEST_F(SequenceTest, NestedSequenceTimingJoinAndPrependInterval) {
    float a = 0, b = 0, c = 0;
    Sequence inner = sys.NewSequence()
                         .AppendCallback(Note("inner start"))
                         .Append(To(a, 1, 1))
                         .AppendInterval(0.5f)
                         .AppendCallback(Note("inner end"));
    // Join aligns with the start of the step appended last, not its end. PrependInterval then
    // shifts everything already placed by 0.25 s: b runs 0.25 to 0.75, inner 0.75 to 2.25 and c
    // 0.75 to 1.0.
    Sequence outer = sys.NewSequence()
                         .Append(To(b, 1, 0.5f))
                         .Append(inner)          // 0.5 .. 2.0
                         .Join(To(c, 1, 0.25f))  // with the inner sequence, at 0.5
                         .PrependInterval(0.25f)
                         .OnComplete(Note("outer complete"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.25f);

    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // The inner sequence begins at 0.75 s, so even a callback at its very start has not run.
    EXPECT_TRUE(log.empty());
    sys.Update(0.5f);  // 1.0
    EXPECT_EQ(b, 1);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start"}));
    sys.Update(0.75f);  // 1.75: the inner tween is done, its interval runs
    EXPECT_EQ(a, 1);
    EXPECT_EQ(log.size(), 1u);
    sys.Update(0.5f);  // 2.25
    // Both callbacks fall due at 2.25 s; the nested one runs before the outer completion.
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer complete"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, InsertAndJoinPlaceSteps) {
    float a = 0, b = 0, c = 0;
    // Places a at 0 to 1, the interval at 1 to 2, b at 1 to 1.5 and c at 0.5 to 0.75. Inserted
    // steps do not lengthen the sequence here, since they end before 2 s.
    Sequence s = sys.NewSequence()
                     .Append(To(a, 1, 1))
                     .AppendInterval(1)
                     .Join(To(b, 1, 0.5f))  // joins the interval, at 1
                     .Insert(0.5f, To(c, 1, 0.25f))
                     .InsertCallback(0.75f, Note("at 0.75"));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    sys.Update(0.625f);
    // c is 0.125 s into its 0.25 s, while b waits for 1 s.
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(log.empty());
    sys.Update(0.625f);  // 1.25
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.75"}));
}

TEST_F(SequenceTest, StepsReadTheirStartValueWhenReached) {
    float v = 0;
    // Had the second step read its start when it was created, it would run from 0 to 0 and v would
    // be 0 at 1.5 s. The single update must also finish the first step before the second reads v.
    sys.NewSequence().Append(To(v, 10, 1)).Append(To(v, 0, 1));
    sys.Update(1.5f);
    EXPECT_FLOAT_EQ(v, 5) << "the second step started from 10, where the first ended";
}

TEST_F(SequenceTest, LoopsRestartOrYoyoTheTimeline) {
    struct Case {
        LoopType type;
        float at[2];  // after 1.5 s and 2 s of a 1 s step looped twice
    };
    // The loops give 5 at 1.5 s either way, since halfway up and halfway down coincide; only the
    // value at 2 s tells the types apart.
    for (const Case& c : {Case{LoopType::Restart, {5, 10}}, Case{LoopType::Yoyo, {5, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int steps = 0, starts = 0;
        float first = -1;
        Sequence s = sys.NewSequence()
                         .AppendCallback([&] {
                             ++starts;
                             if (first < 0) first = v;
                         })
                         .Append(To(v, 10, 1))
                         .SetLoops(2, c.type)
                         .OnStepComplete([&] { ++steps; });
        sys.Update(1.5f);
        EXPECT_FLOAT_EQ(v, c.at[0]);
        sys.Update(0.5f);
        EXPECT_FLOAT_EQ(v, c.at[1]);
        EXPECT_EQ(steps, 2);
        // A restarting loop passes time 0 forwards twice. The yoyo comes back to it from the other
        // side, which does not count.
        EXPECT_EQ(starts, c.type == LoopType::Restart ? 2 : 1)
            << "callbacks run when the timeline passes them forwards";
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, KillWithoutCompletingSkipsEveryRemainingStep) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        // Both passes share the fixture, so the log of the first must not leak into the second.
        log.clear();
        float v = 0;
        Tween step = To(v, 1, 1);
        Sequence s = sys.NewSequence()
                         .Append(step)
                         .AppendCallback(Note("after"))
                         .OnComplete(Note("complete"));
        sys.Update(0.5f);
        // With true the sequence first jumps to its end, running the remaining callback and then
        // its completion; with false v stays at 0.5.
        s.Kill(complete);
        EXPECT_FALSE(step.IsActive()) << "nested tweens die with their sequence";
        sys.Update(1);
        if (complete) {
            EXPECT_EQ(v, 1);
            EXPECT_EQ(log, (std::vector<std::string>{"after", "complete"}));
        } else {
            EXPECT_FLOAT_EQ(v, 0.5f);
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(SequenceTest, KillByTargetInsideASequenceLeavesTheOtherSteps) {
    // Only the address of target matters; it serves as an identity.
    int target = 0;
    float a = 0, b = 0;
    Sequence s = sys.NewSequence()
                     .Append(To(a, 1, 1).SetTarget(&target))
                     .Join(To(b, 1, 1))
                     .OnComplete(Note("complete"));
    sys.Update(0.5f);
    // The count covers the one nested tween. Its value freezes at 0.5 while b and the sequence go
    // on to their end at 1 s.
    EXPECT_EQ(sys.Kill(&target), 1);
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartRewindsStepsInReverse) {
    float v = 0;
    // Without SetAutoKill(false) the handle would be dead at 2 s and Restart would have nothing to
    // act on.
    Sequence s = sys.NewSequence().Append(To(v, 10, 1)).Append(To(v, 20, 1)).SetAutoKill(false);
    sys.Update(2);
    EXPECT_EQ(v, 20);
    s.Restart();
    // Undoing the second step puts back 10, and undoing the first then puts back 0. In forward
    // order v would be left at 10.
    EXPECT_EQ(v, 0) << "the first step's start wins, being rewound last";
    sys.Update(1.5f);
    // 0.5 s into the second step, halfway from 10 to 20.
    EXPECT_FLOAT_EQ(v, 15);
}

TEST_F(SequenceTest, RefusesToNestTwiceOrIntoItself) {
    float v = 0;
    Tween t = To(v, 1, 1);
    Sequence a = sys.NewSequence().Append(t);
    // t already belongs to a, so this append is ignored and b holds a alone. Had it been accepted,
    // b would last 2 s instead of 1.
    Sequence b = sys.NewSequence().Append(t).Append(a);
    a.Append(b);  // a cycle: refused
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    EXPECT_FLOAT_EQ(b.Duration(), 1);
    sys.Update(1);
    EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace engine::tween
