/*
 * Turns each co_await inside a routine into a record on its promise: the kind of wait and what
 * ends it. Nothing is scheduled here; the routine suspends and RoutineScheduler later reads the
 * record. The scheduler pointer must be set before the first step runs, which Add does.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"

namespace engine {

using detail::WaitKind;

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    frame = scheduler->clock().frameCount;
    // A 0.5 second wait begun at time 10 ends at 10.5.
    until = scheduler->clock().time + static_cast<double>(w.seconds);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::Realtime;
    frame = scheduler->clock().frameCount;
    until = scheduler->clock().unscaledTime + static_cast<double>(w.seconds);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    frame = scheduler->clock().frameCount;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    // Stores the number of passes begun so far, so only a later pass ends this wait.
    epoch = scheduler->endOfFrameEpoch();
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    frame = scheduler->clock().frameCount;
    condition = std::move(w.condition);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::While;
    frame = scheduler->clock().frameCount;
    condition = std::move(w.condition);
    return {};
}

}  // namespace engine
