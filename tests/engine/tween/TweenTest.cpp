// Value tweens driven by stepping a stand-alone TweenSystem by chosen deltas.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

// Exercises single value tweens on a private TweenSystem: timing, loops, retargeting, callbacks,
// killing and slot reuse. FloatTo ties a tween to the fixture's value, which is both where it
// reads its start and where it writes, so tests set value before the tween begins. They then call
// sys.Update, or Run for many small frames, and compare value with what the ease gives for the
// elapsed time. Tweens die on completion unless SetAutoKill(false) keeps them, which the tests
// that restart or retarget a finished one depend on.
class TweenTest : public ::testing::Test {
  protected:
    // Sets no ease, so a tween runs with the default out-quad unless the test chooses another.
    Tween FloatTo(float end, float duration) {
        return sys.To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                             duration);
    }
    // Runs frames of `dt` for `seconds` (the last one shortened to land on it).
    void Run(float seconds, float dt = 1.0f / 60) {
        // Repeated subtraction can leave a tiny remainder; the threshold keeps it from becoming an
        // extra frame.
        while (seconds > 1e-6f) {
            const float step = std::min(dt, seconds);
            sys.Update(step);
            seconds -= step;
        }
    }

    TweenSystem sys;
    float value = 0;
};

TEST_F(TweenTest, RunsWithTheDefaultEaseAndIsKilledAtCompletion) {
    int completed = 0;
    Tween t = FloatTo(10, 1).OnComplete([&] { ++completed; });
    EXPECT_EQ(value, 0) << "nothing moves before the first update";
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);  // out-quad at half time
    sys.Update(0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // An update after the end must not fire the completion a second time.
    sys.Update(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DelayThenRestartWaitsTheDelayAgain) {
    int starts = 0;
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false).OnStart([&] {
        ++starts;
    });
    sys.Update(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 0);
    // A single update crosses from the delay into the motion, and the time left over is not lost:
    // 0.75 - 0.5 = 0.25 s gives 2.5.
    sys.Update(0.5f);  // 0.25 s past the delay
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(starts, 1);
    sys.Update(1);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(t.IsActive()) << "a kept tween stays after completing";
    EXPECT_TRUE(t.IsComplete());

    t.Restart();
    EXPECT_EQ(value, 0) << "a restart puts the start value back at once";
    sys.Update(0.25f);
    EXPECT_EQ(value, 0) << "inside the delay again";
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // OnStart fires again because the restarted tween went through its delay and began anew.
    EXPECT_EQ(starts, 2);

    // Skipping the delay, the same 0.25 s moves the value straight away.
    t.Restart(/*includeDelay=*/false);
    sys.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float at[4];  // after 0.5, 1.0, 1.5, 2.0 s of a 1 s tween 0 -> 10 looped twice
    };
    // At 1.0 s a restarting tween already shows the start of its second loop, 0, but after the
    // last loop it stays on 10. An incremental one adds the distance of each loop, so its second
    // runs from 10 to 20.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0}},
        {LoopType::Incremental, {5, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int steps = 0, completes = 0;
        Tween t = FloatTo(10, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        for (int i = 0; i < 4; ++i) {
            sys.Update(0.5f);
            EXPECT_FLOAT_EQ(value, c.at[i]) << "after " << 0.5 * (i + 1) << " s";
        }
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseOnTheWayBack) {
    FloatTo(10, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    sys.Update(0.25f);
    const float out = value;
    sys.Update(1.5f);  // 0.25 s before the end of the way back
    // Both readings are 4.375, as the way back retraces the curve. Easing the return afresh from
    // 10 to 0 would give 0.625 here.
    EXPECT_FLOAT_EQ(value, out);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    Tween t = FloatTo(1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 100.25 s are 200 and a half loops of 0.5 s. After an even number the tween is on its way up,
    // halfway to 1.
    Run(100.25f, 0.25f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.5f);
    // A duration of -1 stands for endless.
    EXPECT_EQ(t.Duration(), -1);
    t.Complete();
    EXPECT_TRUE(t.IsPlaying()) << "an infinite tween has no end to jump to";
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    value = 2;
    // With SetSpeedBased the second argument is a speed: the distance from 2 to 12 at 5 per second
    // takes 2 s. The delay is not part of that.
    Tween t = FloatTo(12, 5).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f);
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    sys.Update(1);
    EXPECT_FLOAT_EQ(value, 7);
    sys.Update(1);
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
    struct Case {
        const char* name;
        float end;
        bool relative, from;
        float atCreation, atEnd;
    };
    // With from, the given value becomes the start and the present value the end: 1 runs to 5.
    // Relative from adds the given value first, so 5 + 2 = 7 runs back to 5.
    const Case cases[] = {
        {"relative", 3, true, false, 5, 8},
        {"from", 1, false, true, 1, 5},
        {"relative from", 2, true, true, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 5;
        Tween t = FloatTo(c.end, 1);
        if (c.from)
            t.From(c.relative);
        else
            t.SetRelative(c.relative);
        // From writes its start value at the call, before any update; a relative tween leaves the
        // value alone until it runs.
        EXPECT_EQ(value, c.atCreation);
        sys.Update(1);
        EXPECT_EQ(value, c.atEnd);
    }
}

TEST_F(TweenTest, KillWithoutCompletingSkipsTheCompletionCallback) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0;
        int completed = 0;
        Tween t = FloatTo(10, 1).OnComplete([&] { ++completed; });
        sys.Update(0.5f);
        // Completing first jumps to 10 and calls OnComplete; otherwise the value stays at 7.5, the
        // out-quad halfway point.
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, complete ? 10 : 7.5f);
        EXPECT_EQ(completed, complete ? 1 : 0);
        sys.Update(1);
        EXPECT_EQ(value, complete ? 10 : 7.5f);
    }
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfThatTarget) {
    int a = 0, b = 0;  // two target identities
    float other = 0;
    Tween first = FloatTo(10, 1).SetTarget(&a);
    Tween second =
        sys.To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1).SetTarget(&b);
    sys.Update(0.5f);
    EXPECT_TRUE(sys.IsTweening(&a));
    EXPECT_EQ(sys.Kill(&a), 1);
    EXPECT_FALSE(sys.IsTweening(&a));
    EXPECT_FALSE(first.IsActive());
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(other, 10);
    // Nothing is left under this target, so a repeated kill is harmless and reports 0.
    EXPECT_EQ(sys.Kill(&a), 0);
    (void)second;
}

TEST_F(TweenTest, StaleHandlesAreInert) {
    Tween old = FloatTo(1, 0.1f);
    sys.Update(0.2f);
    ASSERT_FALSE(old.IsActive());
    value = 0;
    Tween fresh = FloatTo(5, 1);  // may reuse the slot of the old one
    // None of these calls may reach the new tween through a reused slot. A delay of 3 s applied to
    // it, for instance, would leave value at 0 after the update below.
    old.Kill();
    old.Restart();
    old.SetDelay(3);
    EXPECT_TRUE(fresh.IsActive());
    sys.Update(1);
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();  // a default handle is inert too
}

// A kept progress tween re-targeted from the current value to each new progress: the last
// target wins, and the same tween serves every change.
TEST_F(TweenTest, RetargetedKeptTweenEndsAtTheLastTarget) {
    // Starts as a default handle, which is inactive, so the first call of setProgress creates the
    // tween and later ones reuse it.
    Tween slide;
    auto setProgress = [&](float progress) {
        if (slide.IsActive()) {
            // Starting from the current value avoids a jump when the target changes midway.
            slide.Play().ChangeValues(value, progress, 0.5f);
        } else {
            slide = FloatTo(progress, 0.5f).SetAutoKill(false);
        }
    };
    setProgress(0.6f);
    Run(0.25f);
    const float midway = value;
    EXPECT_GT(midway, 0);
    setProgress(0.2f);
    Run(0.25f);
    // The first half second was cut at about 0.45; heading for 0.2, the value now falls.
    EXPECT_LT(value, midway);
    Run(0.3f);
    EXPECT_EQ(value, 0.2f);
    const Tween first = slide;
    setProgress(0.9f);  // after completion: replays the same tween
    Run(0.6f);
    EXPECT_EQ(value, 0.9f);
    // One live tween, still reachable through the handle copied earlier, shows that the tween was
    // replayed rather than replaced.
    EXPECT_EQ(sys.liveCount(), 1u);
    EXPECT_TRUE(first.IsActive());
}

// A kept yoyo pulse re-targeted and restarted: a second pulse cuts the first short and runs
// from the start value, ending there 0.4 s later.
TEST_F(TweenTest, RestartedPulseRunsFromItsStartValue) {
    const Vector3 initial(1), top(1.25f);
    Vector3 scale(1);
    Tween pulse;
    auto animate = [&] {
        if (pulse.IsActive()) {
            // The start is given explicitly because the scale is mid-pulse; taking the current one
            // would make each interrupted pulse begin larger.
            pulse.ChangeValues(initial, top, 0.2f).Restart();
        } else {
            pulse = sys.To<Vector3>([&] { return scale; }, [&](Vector3 v) { scale = v; }, top, 0.2f)
                        .SetEase(Ease::OutQuad)
                        .SetLoops(2, LoopType::Yoyo)
                        .SetAutoKill(false);
        }
    };
    animate();
    Run(0.1f);
    EXPECT_GT(scale.x, 1.1f);
    animate();
    EXPECT_EQ(scale, initial) << "the restart starts again from the initial scale";
    // The first loop ends at the top after 0.2 s, and the second brings the scale back over the
    // next 0.2 s.
    sys.Update(0.2f);
    EXPECT_FLOAT_EQ(scale.x, 1.25f);
    sys.Update(0.1f);
    EXPECT_GT(scale.x, 1.0f);
    sys.Update(0.1f);
    EXPECT_EQ(scale, initial);
    EXPECT_TRUE(pulse.IsComplete());
}

TEST_F(TweenTest, ChangingValuesOfAnotherTypeIsRefused) {
    Tween t = FloatTo(10, 1).SetAutoKill(false);
    // The tween holds floats, so a Vector3 end is ignored and it still runs to 10.
    t.ChangeEndValue(Vector3(1));
    sys.Update(1);
    EXPECT_EQ(value, 10);
    // Snapping makes the current 10 the new start, so half of the 2 s leads to 7. From the old
    // start of 0 it would be 2.
    t.ChangeEndValue(4.0f, 2.0f, /*snapStartValue=*/true).SetEase(Ease::Linear);
    sys.Update(1);
    EXPECT_FLOAT_EQ(value, 7) << "restarted from 10 towards 4 over 2 s";
}

TEST_F(TweenTest, IntegerTweenReportsEveryValue) {
    std::vector<int> seen;
    int current = 0;
    sys.To<int>([&] { return current; },
                [&](int v) {
                    current = v;
                    seen.push_back(v);
                },
                10, 1)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 4; ++i) sys.Update(0.25f);
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 8, 10}));  // 2.5 and 7.5 round away from zero
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0;
    FloatTo(1, 1).SetEase(Ease::Linear);
    sys.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // The first delta is scaled time and the second unscaled, so one update can hold the first
    // tween still while the other advances.
    sys.Update(0, 0.5f);  // time scale 0
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, CallbacksMayReplaceRestartAndKillTheirOwnTween) {
    int restarts = 0, updates = 0, replaced = 0;
    Tween looping = FloatTo(1, 0.5f).SetAutoKill(false);
    looping.OnComplete([&] {
        // Restarting inside the completion callback must survive the handling of that same
        // completion. The third completion does not restart, which leaves the tween complete but
        // kept.
        if (++restarts < 3) looping.Restart();
    });
    // Lasts 10 s, far beyond the 3 s run, so only the kill in its callback can end it.
    Tween counted = sys.To<float>([] { return 0.0f; }, [](float) {}, 1, 10);
    counted.OnUpdate([&] {
        if (++updates == 3) {
            // Replaces the callback while it is still running, then kills the tween; the
            // replacement must therefore never be called.
            counted.OnUpdate([&] { ++replaced; });
            counted.Kill();
        }
    });
    Run(3, 0.25f);
    EXPECT_EQ(restarts, 3);
    EXPECT_TRUE(looping.IsComplete());
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(replaced, 0);
    EXPECT_FALSE(counted.IsActive());
}

TEST_F(TweenTest, GotoAndRewind) {
    int completed = 0;
    Tween t =
        FloatTo(10, 2).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    // Goto jumps to a time and pauses there unless told to play.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(1, /*andPlay=*/true);
    sys.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // A time beyond the 2 s duration is cut to the end, and arriving there counts as a completion.
    t.Goto(5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    t.Rewind();
    EXPECT_EQ(value, 0);
    sys.Update(1);
    EXPECT_EQ(value, 0) << "a rewound tween stays paused";
    t.Play();
    sys.Update(1);
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, DelayedCallAndEmptySequenceComplete) {
    int calls = 0;
    sys.DelayedCall(0.5f, [&] { ++calls; });
    sys.NewSequence().OnComplete([&] { ++calls; });
    sys.Update(0.25f);
    // The delayed call is due only at 0.5 s, so this one call comes from the sequence.
    EXPECT_EQ(calls, 1) << "an empty sequence completes at its first update";
    sys.Update(0.25f);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, LinkedOwnerDestroyedKillsSilently) {
    struct Owner : Object {};
    auto owner = std::make_unique<Owner>();
    // Shared by the setter and the completion callback, so an unchanged count proves that neither
    // ran after the owner was gone.
    int calls = 0;
    Tween t = sys.To<float>([&] { return value; },
                            [&](float v) {
                                value = v;
                                ++calls;
                            },
                            1, 1, owner.get())
                  .OnComplete([&] { ++calls; });
    sys.Update(0.5f);
    EXPECT_EQ(calls, 1);
    // Destroying the owner makes no call on the tween; the link alone has to end it.
    owner.reset();
    sys.Update(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, WarmPoolReusesSlots) {
    for (int round = 0; round < 3; ++round) {
        // The handles are dropped at once, as the tweens run without them.
        for (int i = 0; i < 300; ++i) FloatTo(1, 0.1f);
        sys.Update(0.2f);
        sys.Update(0);
    }
    EXPECT_EQ(sys.liveCount(), 0u);
    // Without reuse, three rounds would need 900 slots; two chunks of 256 suffice because finished
    // tweens give theirs back.
    EXPECT_EQ(sys.capacity(), 512u) << "300 at a time fit in two chunks, round after round";
}

}  // namespace
}  // namespace engine::tween
