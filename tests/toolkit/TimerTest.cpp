#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/support/Harness.h"
#include "toolkit/FloatRange.h"
#include "toolkit/Loop.h"
#include "toolkit/TarnTimer.h"
#include "toolkit/TestTimer.h"
#include "toolkit/TimerUpdater.h"

using TarnGames::TarnTimer;

namespace {

// Every callback of a timer, with the step index at which it came (steps counted by the test).
struct Recorder {
    std::vector<std::string> events;
    int step = 0;

    void Attach(TarnTimer& timer) {
        timer.OnDelayComplete([this] { events.push_back("delay@" + std::to_string(step)); });
        timer.OnUpdate([this] { events.push_back("update@" + std::to_string(step)); });
        timer.OnRepeatStepComplete([this] { events.push_back("repeat@" + std::to_string(step)); });
        timer.OnComplete([this] { events.push_back("complete@" + std::to_string(step)); });
    }
    void Run(TarnTimer& timer, int steps, float dt) {
        for (int i = 0; i < steps; ++i, ++step) timer.Update(dt);
    }
};

// Steps chosen as powers of two so that the counts are exact and the phase edges sharp.
TEST(TarnTimer, NoDelayCompletesTheDelayOnTheFirstStepAndUpdatesFromTheSecond) {
    TarnTimer timer(1.0f, 0.0f);
    Recorder r;
    r.Attach(timer);
    r.Run(timer, 2, 0.25f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"delay@0", "update@1"}));
}

TEST(TarnTimer, DelayThenSpacedUpdatesThenCompletionJustPastTheEnd) {
    // Interval 5, delay 2, update spacing 1, steps of 0.25 s: E before step k is 0.25 k.
    TarnTimer timer(5.0f, 2.0f, 0, 1.0f);
    Recorder r;
    r.Attach(timer);
    r.Run(timer, 30, 0.25f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"delay@8", "update@13", "update@17", "update@21",
                                                  "update@25", "complete@29"}));
    // The complete step began at E = 7.25 and adds nothing more.
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 5.25f);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_TRUE(timer.IsStarted() == false);  // never started through the pump here
    EXPECT_FLOAT_EQ(timer.LeftTime(), -0.25f);
    EXPECT_FLOAT_EQ(timer.NormalizedElapsedTime(), 1.0f);
}

TEST(TarnTimer, UpdateEventsDoNotCatchUpABacklog) {
    // Spacing 0.25 with steps of 1 s: A runs ahead, yet one event per step. The delay step
    // does not count time into A, so the first cycle step finds A = 0 below the spacing.
    TarnTimer timer(10.0f, 0.0f, 0, 0.25f);
    Recorder r;
    r.Attach(timer);
    r.Run(timer, 5, 1.0f);
    EXPECT_EQ(r.events, (std::vector<std::string>{"delay@0", "update@2", "update@3", "update@4"}));
}

TEST(TarnTimer, RandomIntervalRepeatsSeeTheCycleThatJustEnded) {
    engine::Random::InitState(42);
    TarnTimer timer(FloatRange(1, 3), 2.0f, 5, 1.0f);
    std::vector<int> cycles;
    std::vector<float> seen, drawn;
    int completes = 0, completeCycle = -1;
    float current = timer.Interval();
    timer.OnRepeatStepComplete([&] {
        cycles.push_back(timer.CycleCount());
        seen.push_back(timer.Interval());
        drawn.push_back(current);
    });
    timer.OnComplete([&] {
        ++completes;
        completeCycle = timer.CycleCount();
    });
    for (int i = 0; i < 10000 && !timer.IsCompleted(); ++i) {
        current = timer.Interval();
        timer.Update(1.0f / 64);
    }
    EXPECT_EQ(cycles, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen, drawn);
    for (float interval : seen) EXPECT_TRUE(FloatRange(1, 3).IsInRange(interval));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(completeCycle, 5);
}

TEST(TarnTimer, InfiniteRepeatNeverCompletes) {
    TarnTimer timer(1.0f, 0.0f, -1);
    Recorder r;
    r.Attach(timer);
    r.Run(timer, 400, 0.25f);
    EXPECT_TRUE(timer.IsInfiniteRepeat());
    EXPECT_EQ(timer.CycleCount(), 0);
    EXPECT_FALSE(timer.IsCompleted());
    EXPECT_EQ(std::count_if(r.events.begin(), r.events.end(),
                            [](const std::string& e) { return e.starts_with("complete"); }),
              0);
}

TEST(TarnTimer, TextForm) {
    TarnTimer timer(5.0f, 0.0f);
    timer.SetName("Boost");
    timer.Update(0.5f);
    timer.Update(0.75f);
    EXPECT_EQ(timer.ToString(),
              "Name: Boost IsStarted: False  IsCompleted: False ElapsedTime:1.25");
}

TEST(FloatRange, Operations) {
    const FloatRange r(2, 6);
    EXPECT_EQ(FloatRange(5, 1).Max(), 5);  // max raised to min
    EXPECT_EQ(FloatRange(3).Min(), FloatRange(3).Max());
    EXPECT_EQ(r.Avg(), 4);
    EXPECT_EQ(r.Lerp(0.5f), 4);
    EXPECT_EQ(r.Lerp(2), 6);
    EXPECT_EQ(r.InverseLerp(5), 0.75f);
    EXPECT_EQ(r.InverseLerp(-10), 0);
    EXPECT_EQ(FloatRange(3).InverseLerp(3), 0);
    EXPECT_TRUE(r.IsInRange(6));
    EXPECT_FALSE(r.IsInRange(6.01f));
    EXPECT_EQ(r.Clamp(1), 2);
    EXPECT_EQ(r.Clamp(9), 6);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(r.IsInRange(r.RandomValueInRange()));
}

TEST(Loop, DoWhileRunsTheBodyAtMostAttemptCountTimes) {
    struct Row {
        bool condition;
        int attempts;
        int expected;
    };
    for (const Row& row : {Row{true, 10, 10}, Row{true, 0, 1}, Row{true, 1, 1}, Row{true, 3, 3},
                           Row{false, 10, 1}}) {
        int runs = 0;
        Loop::DoWhile([&] { return row.condition; }, [&] { ++runs; }, row.attempts);
        EXPECT_EQ(runs, row.expected) << row.condition << " " << row.attempts;
    }
    int runs = 0;
    Loop::DoWhile([] { return true; }, [&] { ++runs; });
    EXPECT_EQ(runs, 10);
    runs = 0;
    Loop::DoWhile([&] { return runs < 4; }, [&] { ++runs; });
    EXPECT_EQ(runs, 4);
}

// ---- with the pump in a scene ----------------------------------------------------------------

class TimerPumpTest : public ::testing::Test {
  protected:
    TimerPumpTest() : game(0.25f) {
        pump = &game.scene().CreateObject("Timers").AddComponent<TimerUpdater>();
    }
    engine::testing::Harness game;
    TimerUpdater* pump;
};

TEST_F(TimerPumpTest, PauseResumeKeepsTheRepeatsAndStartReloadsThem) {
    auto timer = TarnTimer::Create(1, 0, 5);
    game.StepUntil([&] { return timer->CycleCount() == 2; });
    const float elapsed = timer->ElapsedTimeWithDelay();
    timer->Pause();
    game.Step(8);
    EXPECT_EQ(timer->ElapsedTimeWithDelay(), elapsed);
    timer->Resume();
    EXPECT_EQ(timer->CycleCount(), 2);
    timer->Pause();
    timer->Start();
    EXPECT_EQ(timer->CycleCount(), 0);
    EXPECT_TRUE(timer->IsStarted());
}

TEST_F(TimerPumpTest, StartIsIgnoredOnACompletedTimerAndRestartRunsItAgain) {
    int completes = 0;
    auto timer = TarnTimer::Create(0.5f, 0, 0);
    timer->OnComplete([&] { ++completes; });
    game.Step(10);
    ASSERT_TRUE(timer->IsCompleted());
    timer->Start();
    game.Step(10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(pump->IsRegistered(*timer));
    timer->Restart();
    EXPECT_FALSE(timer->IsCompleted());
    EXPECT_EQ(timer->ElapsedTimeWithDelay(), 0);
    game.Step(10);
    EXPECT_EQ(completes, 2);
}

TEST_F(TimerPumpTest, RestartInsideTheCompleteCallbackKeepsTheTimerRunning) {
    auto timer = TarnTimer::Create(0.5f, 0, 0);
    int completes = 0;
    timer->OnComplete([&] {
        if (++completes == 1) timer->Restart();
    });
    game.StepUntil([&] { return completes == 1; });
    EXPECT_TRUE(pump->IsRegistered(*timer));
    EXPECT_FALSE(pump->IsRemovalRequested(*timer));
    EXPECT_TRUE(timer->IsStarted());
    EXPECT_FALSE(timer->IsCompleted());
    EXPECT_EQ(timer->ElapsedTimeWithDelay(), 0.25f);  // that step's deltaTime
    game.Step(10);
    EXPECT_EQ(completes, 2);
    game.Step();
    EXPECT_FALSE(pump->IsRegistered(*timer));
}

TEST_F(TimerPumpTest, RemovalWaitsForTheNextPassAndRegistrationForTheNextStep) {
    // a's update pauses b, which comes later in the list, and creates c.
    auto a = TarnTimer::Create(100, 0, 0);
    auto b = TarnTimer::Create(100, 0, 0);
    std::shared_ptr<TarnTimer> c;
    int bSteps = 0, cSteps = 0;
    b->OnDelayComplete([&] { ++bSteps; });
    b->OnUpdate([&] { ++bSteps; });
    a->OnUpdate([&] {
        if (c) return;
        b->Pause();
        c = TarnTimer::Create(100, 0, 0);
        c->OnDelayComplete([&] { ++cSteps; });
    });
    game.Step();  // delay step for a and b
    EXPECT_EQ(bSteps, 1);
    game.Step();  // a's first update: b is paused yet stepped once more; c waits
    EXPECT_EQ(bSteps, 2);
    EXPECT_EQ(cSteps, 0);
    EXPECT_TRUE(pump->IsRegistered(*b));
    game.Step();
    EXPECT_EQ(bSteps, 2);
    EXPECT_EQ(cSteps, 1);
    EXPECT_FALSE(pump->IsRegistered(*b));
}

TEST_F(TimerPumpTest, DelayedCallbackFiresTheStepAfterItsDelayPassesAndIsThenReleased) {
    int fired = 0;
    TarnTimer::DelayedCallback(1.0f, [&] { ++fired; });
    EXPECT_EQ(pump->timerCount(), 1u);
    // Steps begin at E = 0, 0.25, ..., 1.0: the step at E = 1 passes the delay, the next one
    // (E = 1.25 > D + I) completes.
    game.Step(5);
    EXPECT_EQ(fired, 0);
    game.Step();
    EXPECT_EQ(fired, 1);
    game.Step();
    EXPECT_EQ(pump->timerCount(), 0u);
}

TEST_F(TimerPumpTest, ScaledAndUnscaledTime) {
    engine::Time::SetTimeScale(0.5f);
    auto scaled = TarnTimer::Create(100, 0, 0);
    auto unscaled = TarnTimer::Create(100, 0, 0);
    unscaled->SetTimeScaleIndependent(true);
    game.Step(4);
    EXPECT_FLOAT_EQ(scaled->ElapsedTimeWithDelay(), 0.5f);
    EXPECT_FLOAT_EQ(unscaled->ElapsedTimeWithDelay(), 1.0f);
    engine::Time::SetTimeScale(1);
}

TEST_F(TimerPumpTest, ATimerOwnedElsewhereLeavesThePumpWhenDestroyed) {
    auto owned = std::make_unique<TarnTimer>(100.0f, 0.0f);
    owned->Start();
    game.Step();
    EXPECT_TRUE(pump->IsRegistered(*owned));
    owned.reset();
    game.Step(2);  // no dangling step (the sanitizer build checks)
    EXPECT_EQ(pump->timerCount(), 0u);
}

TEST_F(TimerPumpTest, WaitingInARoutine) {
    auto& demo = game.scene().CreateObject("Demo").AddComponent<TestTimer>();
    engine::testing::LogCapture log;
    demo.CreateTimerAndWaitInRoutine();  // interval 5, delay 2, forever
    // The delay passes in the pump's step at E = 2 (the 9th frame); the routine sees it in
    // that frame's routine phase and resumes one frame later, after that frame's pump step
    // (E = 2.5); the forever timer ends the second wait one frame after that.
    game.Step(9);
    EXPECT_FALSE(log.Contains("Timer delay completed event"));
    game.Step();
    EXPECT_TRUE(log.Contains("info: Timer delay completed event 2.5"));
    EXPECT_FALSE(log.Contains("info: Timer completed event"));
    game.Step();
    EXPECT_TRUE(log.Contains("info: Timer completed event 2.75"));
}

TEST_F(TimerPumpTest, DemoButtonsLogThroughTheStandardHandlers) {
    auto& demo = game.scene().CreateObject("Demo").AddComponent<TestTimer>();
    engine::testing::LogCapture log;
    demo.CreateRepeatTimer();  // interval 1, delay 2, 5 repeats, spacing 1
    game.StepSeconds(10);
    int repeats = 0, completes = 0;
    for (const std::string& line : log.lines()) {
        repeats += line == "info: Timer repeat step completed event";
        completes += line == "info: Timer completed event 1";
    }
    EXPECT_EQ(repeats, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_GT(demo._delayElapsedTime, 1.9f);
    EXPECT_GT(demo._elapsedTime, 5.9f);

    demo.CallbackTest();
    game.StepSeconds(5.5f);
    EXPECT_TRUE(log.Contains("info: Test message from callback"));
}

TEST(TimerWithoutPump, StartedTimerNeverAdvances) {
    engine::testing::Harness game(0.25f);
    auto timer = TarnTimer::Create(5);
    timer->Start();
    game.Step(20);
    EXPECT_TRUE(timer->IsStarted());
    EXPECT_EQ(timer->ElapsedTimeWithDelay(), 0);
}

}  // namespace
