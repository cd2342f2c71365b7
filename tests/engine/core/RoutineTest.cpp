/*
 * Runs coroutines on a component and compares the order of their log lines with the frames
 * stepped. StartRoutine runs the body at once up to its first co_await; after that the scene
 * resumes it during Step when its wait is over. A routine ends by finishing, by StopRoutine, or
 * when its owner is destroyed or deactivated. The fixture's harness and log are shared by a test's
 * routines, and the last test builds a harness per frame rate to check timing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

struct Owner : Component {};

class RoutineTest : public ::testing::Test {
  protected:
    testing::Harness h;
    std::vector<std::string> log;
    Owner& MakeOwner(const char* name = "owner") {
        return h.scene().CreateObject(name).AddComponent<Owner>();
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenResumesAfterTheScaledTime) {
    Owner& o = MakeOwner();
    float resumedAt = -1;
    // The lambda needs a name: a coroutine reads its captures through the closure object, so a
    // temporary closure would be gone by the first resume.
    auto r = [&]() -> Routine {
        log.push_back("first step");
        co_await WaitForSeconds{0.5f};
        resumedAt = h.time();
    };
    o.StartRoutine(r());
    EXPECT_EQ(log, (std::vector<std::string>{"first step"}));
    h.StepSeconds(0.45f);
    EXPECT_LT(resumedAt, 0);
    h.StepSeconds(0.1f);
    EXPECT_NEAR(resumedAt, 0.5f, 1.0f / 60.0f);
}

TEST_F(RoutineTest, EqualWaitsFromOneFrameResumeInStartOrderWhateverTheOwner) {
    Owner& a = MakeOwner("a");
    Owner& b = MakeOwner("b");
    // The id is taken by value because parameters are copied into the coroutine's own state; a
    // reference to the caller's temporary string would dangle after the wait.
    auto r = [&](std::string id, float wait) -> Routine {
        co_await WaitForSeconds{wait};
        log.push_back(id);
    };
    // Starts alternate between the owners, so resuming owner by owner would give b1, b2, a1 and
    // fail. "early" starts last but is due first: the end time decides, and start order only
    // breaks ties.
    b.StartRoutine(r("b1", 1.3f));
    a.StartRoutine(r("a1", 1.3f));
    b.StartRoutine(r("b2", 1.3f));
    a.StartRoutine(r("early", 1.2f));
    h.StepSeconds(1.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b1", "a1", "b2"}));
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenWhenTheOwnerIsDestroyedFromInside) {
    Owner& o = MakeOwner();
    auto r = [&]() -> Routine {
        co_await NextFrame{};
        log.push_back("before");
        // Destroy does not cut the running step short. The routine goes on to its next co_await
        // and is dropped while suspended there, so it is not freed under its own feet.
        o.scene().Destroy(o.gameObject());
        co_await NextFrame{};
        log.push_back("after");  // never: the owner is gone by then
    };
    o.StartRoutine(r());
    h.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(h.scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectFromInsideTearsItDownAtItsNextWait) {
    Owner& o = MakeOwner();
    auto r = [&]() -> Routine {
        co_await NextFrame{};
        o.gameObject().SetActive(false);
        log.push_back("rest of the step runs");
        co_await NextFrame{};
        log.push_back("never");
    };
    o.StartRoutine(r());
    h.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"rest of the step runs"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesWhenItEnds) {
    Owner& o = MakeOwner();
    auto child = [&]() -> Routine {
        log.push_back("child start");
        co_await WaitForSeconds{0.1f};
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        // Awaiting a Routine starts the child at once and holds the parent until the child ends.
        // Two children of 0.1 s fit well within the 0.5 s stepped below.
        co_await child();
        log.push_back("parent resumed");
        co_await child();
        log.push_back("parent done");
    };
    o.StartRoutine(parent());
    h.StepSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent resumed",
                                             "child start", "child end", "parent done"}));
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
    Owner& o = MakeOwner();
    bool flag = false;
    auto cond = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag; }};
        log.push_back("flag seen");
    };
    auto eof = [&]() -> Routine {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(h.frame()));
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(h.frame()));
    };
    o.StartRoutine(cond());
    o.StartRoutine(eof());
    h.Step(2);
    // Set between frames, so the third Step is the first whose check can see it. The other routine
    // has used up its two waits by then and adds no line for frame 3.
    flag = true;
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"end of frame 1", "end of frame 2", "flag seen"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Owner& o = MakeOwner();
    auto r = [&](std::string id, bool realtime) -> Routine {
        if (realtime)
            co_await WaitForSecondsRealtime{0.5f};
        else
            co_await WaitForSeconds{0.5f};
        log.push_back(id);
    };
    Time::SetTimeScale(0.5f);
    o.StartRoutine(r("scaled", false));
    o.StartRoutine(r("real", true));
    h.Step(40);  // 0.67 s of unscaled time, 0.33 s of game time
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    // 70 frames in all: 1.17 s unscaled, 0.58 s of game time, so the scaled wait is now over too.
    h.Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, StopEndsOneRoutineAndAnInactiveOwnerStartsNone) {
    Owner& o = MakeOwner();
    int ticks = 0;
    auto r = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    };
    const RoutineId id = o.StartRoutine(r());
    h.Step(2);
    o.StopRoutine(id);
    h.Step(2);
    EXPECT_EQ(ticks, 2);
    testing::LogCapture capture;
    o.gameObject().SetActive(false);
    // Id 0 stands for a refused start, so it cannot be the id of a running routine.
    EXPECT_EQ(o.StartRoutine(r()), 0u);
    EXPECT_TRUE(capture.Contains("inactive"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RoutineTiming, AWaitEndingExactlyOnAFrameResumesInThatFrameAtAnyStep) {
    struct Case {
        float fps, seconds;
        int waits;
    };
    // Frame lengths are floats summed into the clock; at 50 fps ten waits of 0.1 s would drift
    // a frame each without care.
    const Case cases[] = {
        {30, 1.3f, 2}, {50, 0.1f, 10}, {50, 0.5f, 4}, {60, 1.3f, 2}, {144, 1.3f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.fps << " fps, " << c.waits << " x " << c.seconds << " s");
        testing::Harness h(1.0f / c.fps);
        struct Owner : Component {};
        Owner& o = h.scene().CreateObject("o").AddComponent<Owner>();
        uint64_t resumedFrame = 0;
        auto r = [&]() -> Routine {
            // Each wait starts from the frame the one before it resumed in, so a wait that ends a
            // frame late pushes back all later ones. Ten waits would turn a rounding error into
            // ten frames.
            for (int i = 0; i < c.waits; ++i) co_await WaitForSeconds{c.seconds};
            resumedFrame = h.frame();
        };
        o.StartRoutine(r());
        h.StepSeconds(c.seconds * c.waits + 0.5f);
        // Each wait ends on the first frame at or after its end.
        const auto framesPerWait = static_cast<uint64_t>(std::ceil(c.seconds * c.fps - 1e-4));
        // At 50 fps a wait of 0.1 s is 5 frames, so ten end on frame 50. At 144 fps 1.3 s is 187.2
        // frames, rounded up to 188, so two end on frame 376. The 1e-4 keeps a product a hair
        // above a whole number from being rounded up by a frame.
        EXPECT_EQ(resumedFrame, c.waits * framesPerWait);
    }
}

}  // namespace
}  // namespace engine
