/*
 * Drives one timer at a time from a set of button methods and logs its events. The creating
 * methods zero the counters, replace _tarnTimer and bind handlers to the new timer, while the
 * control methods pass straight to the current one. Update separately adds up the scaled frame
 * time, so the totals can be compared with the timer's own. CallbackTest stands apart: its timer
 * is never stored here.
 */
#include "toolkit/TestTimer.h"

#include <charconv>
#include <string>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using TarnGames::TarnTimer;

namespace {

// The default float text: the shortest that reads back ("5", "0.25").
std::string Text(float value) {
    char buffer[32];
    auto [end, ec] = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

}  // namespace

void TestTimer::Awake() {
    BindStandardHandlers();
}

void TestTimer::Update() {
    // Paused, stopped and completed timers add nothing, which keeps the totals to running time.
    if (!_tarnTimer || !_tarnTimer->IsStarted() || _tarnTimer->IsCompleted()) return;
    if (!_tarnTimer->IsDelayCompleted())
        _delayElapsedTime += engine::Time::deltaTime();
    else
        _elapsedTime += engine::Time::deltaTime();
}

// Acts on the current timer, so it must follow any replacement of _tarnTimer. The handlers capture
// a plain pointer because the timer stores them itself; a shared pointer would form a cycle and
// keep it alive.
void TestTimer::BindStandardHandlers() {
    TarnTimer* timer = _tarnTimer.get();
    timer->OnUpdate([this, timer] {
        engine::Log::Info("Timer Update event");
        _elapsedTimeRatio = timer->NormalizedElapsedTime();
    });
    timer->OnComplete([timer] {
        engine::Log::Info("Timer completed event " + Text(timer->NormalizedElapsedTime()));
    });
    timer->OnRepeatStepComplete([] { engine::Log::Info("Timer repeat step completed event"); });
}

void TestTimer::ZeroCounters() {
    _elapsedTimeRatio = 0;
    _delayElapsedTime = 0;
    _elapsedTime = 0;
}

void TestTimer::StartTimer() {
    _tarnTimer->Start();
}
void TestTimer::PauseTimer() {
    _tarnTimer->Pause();
}
void TestTimer::ResumeTimer() {
    _tarnTimer->Resume();
}
void TestTimer::ResetTimer() {
    ZeroCounters();
    _tarnTimer->Reset();
}
void TestTimer::RestartTimer() {
    ZeroCounters();
    _tarnTimer->Restart();
}

void TestTimer::CreateNewTimerWithCallbacks() {
    ZeroCounters();
    _tarnTimer = TarnTimer::Create(5, 0, 0, false);
    TarnTimer* timer = _tarnTimer.get();
    // Runs before the step's time is added, so with no delay it logs 0.
    timer->OnDelayComplete([timer] {
        engine::Log::Info("Delay Completed event " + Text(timer->ElapsedTimeWithDelay()));
    });
    timer->OnUpdate([this, timer] {
        engine::Log::Info("Timer Update event");
        _elapsedTimeRatio = timer->NormalizedElapsedTime();
    });
    timer->OnComplete([timer] {
        engine::Log::Info("Timer completed event" + Text(timer->NormalizedElapsedTime()));
    });
}

void TestTimer::CreateAutoStartTimer() {
    ZeroCounters();
    // The one-argument Create leaves the timer stopped; it runs once StartTimer is called.
    _tarnTimer = TarnTimer::Create(5);
    BindStandardHandlers();
}

void TestTimer::CreateTimerWithUpdateInterval() {
    ZeroCounters();
    // Handlers can be bound after the start, since starting just registers the timer. In steps of
    // 1 second the update event comes four times: the first of the five cycle steps only begins
    // collecting time.
    _tarnTimer = TarnTimer::Create(5, 2, 0, true, 1);
    BindStandardHandlers();
}

void TestTimer::CreateRepeatTimer() {
    ZeroCounters();
    // Five repeats make six cycles: five repeat events, then completion.
    _tarnTimer = TarnTimer::Create(1, 2, 5, false, 1);
    BindStandardHandlers();
    _tarnTimer->Start();
}

void TestTimer::CreateRepeatTimerWithRandomInterval() {
    ZeroCounters();
    _tarnTimer = TarnTimer::Create(FloatRange(1, 3), 2, 5, false, 1);
    BindStandardHandlers();
    TarnTimer* timer = _tarnTimer.get();
    auto cycle = [timer] {
        return std::to_string(timer->CycleCount()) + " Interval:" + Text(timer->Interval());
    };
    // Each event has one slot, so these two replace the standard handlers and the update handler
    // stays. The logged interval is that of the cycle just ended.
    timer->OnRepeatStepComplete(
        [cycle] { engine::Log::Info("OnRepeatStepComplete \t\t \t\t CycleCount: " + cycle()); });
    timer->OnComplete(
        [cycle] { engine::Log::Info("OnComplete \t\t \t\t CycleCount: " + cycle()); });
    timer->Start();
}

void TestTimer::CreateInfiniteRepeatTimer() {
    ZeroCounters();
    // With -1 the completion handler is never called, and CycleCount stays 0.
    _tarnTimer = TarnTimer::Create(1, 1, -1, false, 0.2f);
    BindStandardHandlers();
    _tarnTimer->Start();
}

void TestTimer::CreateTimerAndWaitInRoutine() {
    ZeroCounters();
    _tarnTimer = TarnTimer::Create(5, 2, -1, true);
    StartRoutine(WaitForTimer(_tarnTimer));
}

// Taking the shared pointer by value keeps this timer alive across the waits, even when another
// button replaces _tarnTimer.
engine::Routine TestTimer::WaitForTimer(std::shared_ptr<TarnTimer> timer) {
    co_await timer->WaitForDelayComplete();
    engine::Log::Info("Timer delay completed event " + Text(timer->ElapsedTimeWithDelay()));
    _elapsedTimeRatio = timer->NormalizedElapsedTime();
    co_await timer->WaitForComplete();
    engine::Log::Info("Timer completed event " + Text(timer->ElapsedTimeWithDelay()));
}

// Pausing or resetting from the buttons does not reach this timer.
void TestTimer::CallbackTest() {
    TarnTimer::DelayedCallback(5, [] { engine::Log::Info("Test message from callback"); });
}
