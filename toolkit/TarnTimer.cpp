/*
 * Advances a count of seconds through a delay, one or more cycles and completion, raising a bound
 * callback at each phase. The control methods set the flags and register with the pump or ask it
 * for removal; the pump then calls Update, which picks one phase per call from the count.
 * Callbacks run inside Update and may call the control methods, so flags and counters are changed
 * before the callback that reports them. The waiting routines poll the same flags once per frame.
 */
#include "toolkit/TarnTimer.h"

#include <algorithm>
#include <charconv>

#include "engine/core/FloatChars.h"
#include "toolkit/TimerUpdater.h"

namespace TarnGames {

// While the callback runs the slot is empty, so raising it again from inside does nothing. Bind
// raises the generation even for an empty callback: bound at 3 and cleared from inside, the slot
// is at 4 and the old callback is not put back. Restore works in a destructor, so the callback
// also returns to its slot when it throws.
void TarnTimer::Slot::Raise() {
    if (!fn) return;
    // Run from a local so that the callback may rebind or clear its own slot; put it back
    // unless it did.
    Callback running = std::move(fn);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    fn = nullptr;
    const unsigned bound = generation;
    struct Restore {
        Slot& slot;
        Callback& running;
        unsigned bound;
        ~Restore() {
            if (slot.generation == bound) slot.fn = std::move(running);
        }
    } restore{*this, running, bound};
    running();
}

// The first interval is drawn from the parameter, because _interval is declared, and so
// initialised, before _intervalRange. Setting _currentRepeatCount here makes CycleCount 0 before
// Start.
TarnTimer::TarnTimer(FloatRange intervalRange, float delay, int repeatCount,
                     float updateEventInterval, bool isTimeScaleIndependent)
    : _interval(intervalRange.RandomValueInRange()),
      _intervalRange(intervalRange),
      _delay(delay),
      _repeatCount(repeatCount),
      _updateEventInterval(updateEventInterval),
      _isTimeScaleIndependent(isTimeScaleIndependent),
      _useIntervalRange(true),
      _currentRepeatCount(repeatCount) {}

TarnTimer::TarnTimer(float interval, float delay, int repeatCount, float updateEventInterval,
                     bool isTimeScaleIndependent)
    : _interval(interval),
      _delay(delay),
      _repeatCount(repeatCount),
      _updateEventInterval(updateEventInterval),
      _isTimeScaleIndependent(isTimeScaleIndependent),
      _currentRepeatCount(repeatCount) {}

// The pump may list a timer without owning it, so its entries must be blanked here or they would
// dangle. pump_ names the pump that holds them, whichever one Instance returns by now.
TarnTimer::~TarnTimer() {
    if (TimerUpdater* pump = pump_.get()) pump->Forget(*this);
}

// ---- factories -----------------------------------------------------------------------------

std::shared_ptr<TarnTimer> TarnTimer::Create(FloatRange intervalRange, float delay, int repeatCount,
                                             bool autoStart, float updateEventInterval) {
    // Start has to wait until the shared pointer exists: the pump takes shared ownership through
    // weak_from_this, which is still empty inside the constructor.
    auto timer =
        std::make_shared<TarnTimer>(intervalRange, delay, repeatCount, updateEventInterval);
    if (autoStart) timer->Start();
    return timer;
}

std::shared_ptr<TarnTimer> TarnTimer::Create(float interval, float delay, int repeatCount,
                                             bool autoStart, float updateEventInterval) {
    auto timer = std::make_shared<TarnTimer>(interval, delay, repeatCount, updateEventInterval);
    if (autoStart) timer->Start();
    return timer;
}

std::shared_ptr<TarnTimer> TarnTimer::Create(float interval) {
    return Create(interval, 0, 0, false);
}

std::shared_ptr<TarnTimer> TarnTimer::Create(FloatRange intervalRange) {
    return Create(intervalRange, 0, 0, false);
}

// The local pointer goes at return, leaving the pump's entry as the owner; without a pump the
// timer dies here and the callback never runs. With delay 2 and steps of 1 second, the third step
// ends the delay and the fourth calls back.
void TarnTimer::DelayedCallback(float delay, Callback callback, bool isTimeScaleIndependent) {
    auto timer = std::make_shared<TarnTimer>(0.0f, delay, 0, 0.0f, isTimeScaleIndependent);
    timer->OnComplete(std::move(callback));
    timer->Start();
}

void TarnTimer::DelayedCallback(float delay, Callback callback) {
    DelayedCallback(delay, std::move(callback), false);
}

// ---- configuration -------------------------------------------------------------------------

TarnTimer& TarnTimer::SetDelay(float delay) {
    _delay = delay;
    return *this;
}
// Read afresh by each Update, so it also alters the running cycle. With _useIntervalRange set, the
// next repeat step replaces it by a new draw.
TarnTimer& TarnTimer::SetInterval(float interval) {
    _interval = interval;
    return *this;
}
TarnTimer& TarnTimer::AddInterval(float interval) {
    _interval += interval;
    return *this;
}
TarnTimer& TarnTimer::SetTimeScaleIndependent(bool isTimeScaleIndependent) {
    _isTimeScaleIndependent = isTimeScaleIndependent;
    return *this;
}
TarnTimer& TarnTimer::SetIntervalRange(FloatRange intervalRange) {
    _intervalRange = intervalRange;
    _interval = _intervalRange.RandomValueInRange();
    return *this;
}
void TarnTimer::SetUseIntervalRange(bool useIntervalRange) {
    _useIntervalRange = useIntervalRange;
}
TarnTimer& TarnTimer::SetRepeatCount(int repeatCount) {
    _repeatCount = repeatCount;
    return *this;
}
TarnTimer& TarnTimer::OnDelayComplete(Callback callback) {
    _delayCompleteCallback.Bind(std::move(callback));
    return *this;
}
TarnTimer& TarnTimer::OnComplete(Callback callback) {
    _timerCompleteCallback.Bind(std::move(callback));
    return *this;
}
TarnTimer& TarnTimer::OnRepeatStepComplete(Callback callback) {
    _repeatStepCompleteCallback.Bind(std::move(callback));
    return *this;
}
TarnTimer& TarnTimer::OnUpdate(Callback callback) {
    _timerUpdateCallback.Bind(std::move(callback));
    return *this;
}

// ---- control -------------------------------------------------------------------------------

void TarnTimer::Register() {
    if (TimerUpdater* pump = TimerUpdater::Instance()) pump->RegisterTimer(*this);
}

void TarnTimer::Unregister() {
    if (TimerUpdater* pump = TimerUpdater::Instance()) pump->UnregisterTimer(*this);
}

// Does not rewind. A timer paused with 2 of 5 repeats left continues at the same count but has 5
// again after Start, and still 2 after Resume. A completed timer needs Restart or Reset first.
TarnTimer& TarnTimer::Start() {
    if (_isCompleted || _isStarted) return *this;
    _isStarted = true;
    _currentRepeatCount = _repeatCount;
    Register();
    return *this;
}

// Update does not look at _isStarted; the stepping ends because the pump drops the timer.
TarnTimer& TarnTimer::Pause() {
    if (!_isStarted || _isCompleted) return *this;
    _isStarted = false;
    Unregister();
    return *this;
}

TarnTimer& TarnTimer::Resume() {
    if (_isCompleted || _isStarted) return *this;
    _isStarted = true;
    Register();
    return *this;
}

// For a listed timer Register cancels the removal just requested, so it keeps its place in the
// stepping order. The bound callbacks and the current interval stay as they are.
TarnTimer& TarnTimer::Restart() {
    Unregister();
    _elapsedTimeWithDelay = 0;
    _lastUpdateCallElapsedTime = 0;
    _isStarted = true;
    _isCompleted = false;
    _isDelayCompleted = false;
    _currentRepeatCount = _repeatCount;
    Register();
    return *this;
}

TarnTimer& TarnTimer::Reset() {
    Unregister();
    _elapsedTimeWithDelay = 0;
    _lastUpdateCallElapsedTime = 0;
    _isStarted = false;
    _isCompleted = false;
    _isDelayCompleted = false;
    _currentRepeatCount = _repeatCount;
    return *this;
}

// Trace with delay 2, interval 5, no repeats and steps of 1 second: the step that begins at 2 ends
// the delay, those beginning at 3 to 7 belong to the cycle, and the one beginning at 8 completes.
// The count then stays at 8, so LeftTime gives -1.
TarnTimer& TarnTimer::Update(float deltaTime) {
    const float e = _elapsedTimeWithDelay;
    const float d = _delay;
    const float i = _interval;

    if (!_isDelayCompleted && 0 <= e && e <= d) {
        // 1. Delay: done once this step's time would carry the count out of 0..D.
        const float next = e + deltaTime;
        // Landing exactly on the delay does not end it: with delay 2, going from 1 to 2 is still
        // inside. A step of zero time never ends it either.
        if (!(0 <= next && next <= d)) {
            _isDelayCompleted = true;
            _delayCompleteCallback.Raise();
        }
    } else if (d <= e && e <= d + i) {
        // 2. Cycle: at most one update event per step, however far A has run ahead.
        if (_lastUpdateCallElapsedTime >= _updateEventInterval) {
            // Subtracting keeps the remainder, so events do not drift: with an interval of 1 and
            // steps of 0.75, the event comes at 1.5 and leaves 0.5 towards the next one.
            _lastUpdateCallElapsedTime -= _updateEventInterval;
            _timerUpdateCallback.Raise();
        }
        _lastUpdateCallElapsedTime += deltaTime;
    } else {
        _lastUpdateCallElapsedTime += deltaTime;
        if (_currentRepeatCount == -1 || _currentRepeatCount > 0) {
            // 3. Repeat: the overshoot carries into the next cycle; the callback still sees
            // the interval of the cycle that just ended.
            _elapsedTimeWithDelay -= i;
            // Counted down before the callback, so that CycleCount includes the cycle just ended:
            // with 5 repeats the first callback sees 5 - 4 = 1. The value -1 is left alone, as it
            // marks endless repetition.
            if (_currentRepeatCount != -1) --_currentRepeatCount;
            _repeatStepCompleteCallback.Raise();
            if (_useIntervalRange) _interval = _intervalRange.RandomValueInRange();
        } else {
            // 4. Complete.
            Unregister();
            // Set after the removal request and before the callback, so that a Restart from the
            // callback can undo both.
            _isCompleted = true;
            _timerCompleteCallback.Raise();
        }
    }
    // 5. A completion callback that restarted the timer has cleared _isCompleted again.
    if (!_isCompleted) _elapsedTimeWithDelay += deltaTime;
    return *this;
}

// ---- state ---------------------------------------------------------------------------------

float TarnTimer::ElapsedTimeWithDelay() const {
    return std::max(_elapsedTimeWithDelay, 0.0f);
}

// Time within the current cycle, since each repeat takes one interval off the count. During the
// delay it is 0.
float TarnTimer::ElapsedTime() const {
    return std::max(_elapsedTimeWithDelay - _delay, 0.0f);
}

float TarnTimer::NormalizedElapsedTime() const {
    // Avoids dividing by zero; the delay flag decides between the two ends instead.
    if (_interval <= 0) return _isDelayCompleted ? 1.0f : 0.0f;
    return std::clamp(ElapsedTime() / _interval, 0.0f, 1.0f);
}

float TarnTimer::LeftTime() const {
    return _interval - ElapsedTime();
}

std::string TarnTimer::ToString() const {
    char number[32];
    auto [end, ec] = engine::FloatToChars(number, number + sizeof number, ElapsedTime());
    (void)ec;  // the shortest form of a float always fits
    // The digits are not null-terminated, so the string is built from the range up to end.
    return "Name: " + _name + " IsStarted: " + (_isStarted ? "True" : "False") +
           "  IsCompleted: " + (_isCompleted ? "True" : "False") +
           " ElapsedTime:" + std::string(number, end);
}

namespace {

// The reference is resolved again every frame because the timer may be destroyed while the routine
// is suspended; a plain pointer kept across co_await could dangle.
engine::Routine WaitFor(engine::Ref<TarnTimer> timer, bool (*done)(const TarnTimer&)) {
    for (;;) {
        const TarnTimer* t = timer.get();
        if (!t) co_return;
        if (done(*t)) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

}  // namespace

engine::Routine TarnTimer::WaitForDelayComplete() {
    return WaitFor(engine::Ref<TarnTimer>(this),
                   [](const TarnTimer& t) { return t.IsDelayCompleted(); });
}

// An endless timer never reaches the completion branch, so without the second test the wait would
// not end.
engine::Routine TarnTimer::WaitForComplete() {
    return WaitFor(engine::Ref<TarnTimer>(this),
                   [](const TarnTimer& t) { return t.IsCompleted() || t.IsInfiniteRepeat(); });
}

}  // namespace TarnGames
