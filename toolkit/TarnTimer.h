#pragma once
// A timer counted in frame steps. It does not step itself: while started it is registered with
// the scene's TimerUpdater, which calls Update once per frame with the scaled (or, when time
// scale independent, the unscaled) frame time. Four single callbacks report the phases:
//
//   delay complete   once, in the first step whose time would carry the count past the delay
//                    (with no delay: the very first step)
//   update           inside a cycle, at most once per step and no closer than
//                    _updateEventInterval (0: every step of the cycle)
//   repeat step      at the end of each cycle that is followed by another
//   complete         once, in the first step that begins past the last cycle's end
//
// Each phase looks at the count as it stood before the step's time is added. A timer with
// repeat count R >= 0 runs R + 1 cycles; -1 repeats until paused or reset.
//
// Registration: Start, Resume and Restart register at once; Pause, Reset, Restart and
// completion ask for removal, which the pump carries out at the start of its next pass (a
// registration in between cancels it). With no TimerUpdater in the scene nothing registers and
// a started timer never advances.
//
// Ownership: the factories return shared timers; the pump keeps a shared timer alive while it is
// listed, which is what keeps a DelayedCallback timer alive until it has fired. A timer may also
// live inside its owner (by value); the pump then holds it without owning it, and destroying it
// takes it out of the pump. A callback must not destroy the timer that is calling it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "toolkit/FloatRange.h"

class TimerUpdater;

namespace TarnGames {

class TarnTimer : public engine::Object, public std::enable_shared_from_this<TarnTimer> {
  public:
    using Callback = std::function<void()>;

    // ---- configuration (designer values) ----------------------------------------------------
    std::string _name;
    float _interval = 0;             // seconds, one cycle
    FloatRange _intervalRange;       // where random intervals come from (designer slider 0.1..10)
    float _delay = 0;                // seconds before the first cycle
    int _repeatCount = 0;            // further cycles after the first; -1 forever
    float _updateEventInterval = 0;  // seconds between update events (designer range 0..5)
    bool _isTimeScaleIndependent = false;
    bool _useIntervalRange = false;  // draw a new interval after every repeat step

    TarnTimer() = default;
    // Draws the interval from the range and sets _useIntervalRange. Neither constructor
    // registers the timer.
    TarnTimer(FloatRange intervalRange, float delay, int repeatCount = 0,
              float updateEventInterval = 0, bool isTimeScaleIndependent = false);
    TarnTimer(float interval, float delay, int repeatCount = 0, float updateEventInterval = 0,
              bool isTimeScaleIndependent = false);
    ~TarnTimer() override;

    // ---- factories (scaled time) ---------------------------------------------------------
    // Started unless `autoStart` is false. (The delay has no default here: a call with the
    // interval alone means the unstarted form below.)
    static std::shared_ptr<TarnTimer> Create(FloatRange intervalRange, float delay,
                                             int repeatCount = 0, bool autoStart = true,
                                             float updateEventInterval = 0);
    static std::shared_ptr<TarnTimer> Create(float interval, float delay, int repeatCount = 0,
                                             bool autoStart = true, float updateEventInterval = 0);
    // Not started: delay 0, no repeat.
    static std::shared_ptr<TarnTimer> Create(float interval);
    static std::shared_ptr<TarnTimer> Create(FloatRange intervalRange);
    // Interval 0, started at once; `callback` is the complete callback. The pump alone holds
    // the timer and lets it go once it has fired and been removed.
    static void DelayedCallback(float delay, Callback callback, bool isTimeScaleIndependent);
    static void DelayedCallback(float delay, Callback callback);

    // ---- chainable configuration ------------------------------------------------------------
    TarnTimer& SetDelay(float delay);
    TarnTimer& SetInterval(float interval);
    TarnTimer& AddInterval(float interval);
    TarnTimer& SetTimeScaleIndependent(bool isTimeScaleIndependent);
    // Stores the range and draws a new interval from it; _useIntervalRange is left as it is.
    TarnTimer& SetIntervalRange(FloatRange intervalRange);
    void SetUseIntervalRange(bool useIntervalRange);
    // _repeatCount only: Start, Restart and Reset reload the repeats still to come from it.
    TarnTimer& SetRepeatCount(int repeatCount);
    // Each binds its event's single callback; an empty one clears it.
    TarnTimer& OnDelayComplete(Callback callback);
    TarnTimer& OnComplete(Callback callback);
    TarnTimer& OnRepeatStepComplete(Callback callback);
    TarnTimer& OnUpdate(Callback callback);

    // ---- control --------------------------------------------------------------------------
    TarnTimer& Start();    // ignored when started or completed; reloads the repeats
    TarnTimer& Pause();    // only while running; keeps the time
    TarnTimer& Resume();   // ignored when started or completed; keeps the repeats
    TarnTimer& Restart();  // from any state: rewound and running
    TarnTimer& Reset();    // from any state: rewound and stopped
    TarnTimer& Update(float deltaTime);

    // ---- state ------------------------------------------------------------------------------
    float ElapsedTimeWithDelay() const;
    float ElapsedTime() const;
    // ElapsedTime / interval, limited to 0..1. With a zero interval (DelayedCallback): 0 until
    // the delay is over, 1 after.
    float NormalizedElapsedTime() const;
    float LeftTime() const;  // not limited: slightly negative once completed
    float Interval() const { return _interval; }
    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsDelayCompleted() const { return _isDelayCompleted; }
    bool IsTimeScaleIndependent() const { return _isTimeScaleIndependent; }
    bool IsInfiniteRepeat() const { return _currentRepeatCount == -1; }
    int CycleCount() const { return _repeatCount - _currentRepeatCount; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // "Name: {0} IsStarted: {1}  IsCompleted: {2} ElapsedTime:{3}"
    std::string ToString() const;

    // For `co_await` in a timed routine: resumes one frame after the delay (or the whole timer,
    // or for a timer that repeats forever, at once) was seen done; ends early if the timer is
    // destroyed. A routine cannot be rewound, so there is nothing to restart.
    engine::Routine WaitForDelayComplete();
    engine::Routine WaitForComplete();

  private:
    friend class ::TimerUpdater;

    // A callback slot that survives being rebound, or cleared, by its own callback.
    struct Slot {
        Callback fn;
        unsigned generation = 0;
        void Bind(Callback callback) {
            fn = std::move(callback);
            ++generation;
        }
        void Raise();
    };

    void Register();
    void Unregister();

    float _elapsedTimeWithDelay = 0;
    bool _isStarted = false;
    bool _isCompleted = false;
    bool _isDelayCompleted = false;
    Slot _delayCompleteCallback;
    Slot _timerCompleteCallback;
    Slot _repeatStepCompleteCallback;
    Slot _timerUpdateCallback;
    float _lastUpdateCallElapsedTime = 0;
    int _currentRepeatCount = 0;

    // The pump this timer last registered with, so that destroying the timer can take it out.
    engine::Ref<TimerUpdater> pump_;
};

}  // namespace TarnGames
