#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink(SceneObject& o) {
//       for (;;) { o.SetActive(!o.activeSelf()); co_await WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(obj));
//
// A routine belongs to the component that started it and runs synchronously up to its first
// wait. Waiting routines resume in step 6 of the frame (end-of-frame waits in step 10), in the
// order in which they were started, so two routines that wait the same time from the same
// frame resume in start order. A routine ends with its owner: when the owner is destroyed, when
// the owner's object is deactivated, or when stopped; a routine that causes its own stop (by
// deactivating its object, say) is torn down as soon as it next suspends, never mid-step.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

class Component;
class RoutineScheduler;

using RoutineId = uint64_t;  // 0 is "no routine"

struct WaitForSeconds {
    float seconds;  // scaled game time
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame from the next frame on
};
struct WaitWhile {
    std::function<bool()> condition;
};

namespace detail {
enum class WaitKind : uint8_t {
    None,
    Seconds,
    Realtime,
    NextFrame,
    EndOfFrame,
    Until,
    While,
    Child
};
}

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineId id = 0;
        detail::WaitKind wait = detail::WaitKind::None;
        double until = 0;    // seconds waits: the time to reach
        uint64_t frame = 0;  // the frame in which the wait began
        uint64_t epoch = 0;  // end-of-frame waits: the end-of-frame pass they wait for
        RoutineId child = 0;
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };
        struct Continue {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(Handle) const noexcept {}
            void await_resume() const noexcept {}
        };

        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForSecondsRealtime w);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        // Runs the other routine at once, under the same owner; resumes when it has finished.
        Continue await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
