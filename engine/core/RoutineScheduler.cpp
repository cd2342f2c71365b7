/*
 * Runs coroutines step by step for the components that own them. Add places a routine at the end
 * of entries_ and runs it to its first wait; the two frame passes then resume those whose wait is
 * over, and a finished child resumes its parent through Finish. Stopping or finishing destroys the
 * coroutine frame but leaves the entry in place, because callers up the stack hold indices into
 * the list. passes_ counts those callers, and Compact drops the dead entries once it is back at
 * zero.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
constexpr size_t kNone = std::numeric_limits<size_t>::max();
}

using detail::WaitKind;

// The child runs its first step inside StartChild. If it ends there, the parent goes on without
// suspending; `wait` is set afterwards, so Finish does not resume a parent that is still running.
Routine::promise_type::Continue Routine::promise_type::await_transform(Routine child) {
    RoutineScheduler& s = *scheduler;
    const size_t self = s.IndexOf(id);
    const Component* owner = self == kNone ? nullptr : s.entries_[self].owner;
    if (!owner || !child.valid()) return {true};
    const RoutineId childId = s.StartChild(*owner, std::move(child), id);
    if (childId == 0) return {true};
    wait = WaitKind::Child;
    this->child = childId;
    return {false};
}

RoutineScheduler::~RoutineScheduler() {
    // Handles do not own their frames, so waiting routines would leak without this.
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    // A refused routine is destroyed with the parameter, before any of its body has run.
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: the object \"" + owner.gameObject().name() +
                     "\" is inactive");
        return 0;
    }
    return Add(owner, std::move(routine), 0);
}

RoutineId RoutineScheduler::StartChild(const Component& owner, Routine routine, RoutineId parent) {
    return Add(owner, std::move(routine), parent);
}

RoutineId RoutineScheduler::Add(const Component& owner, Routine routine, RoutineId parent) {
    Entry e;
    e.handle = routine.Release();
    e.id = nextId_++;
    e.owner = &owner;
    e.parent = parent;
    e.handle.promise().scheduler = this;
    e.handle.promise().id = e.id;
    const RoutineId id = e.id;
    entries_.push_back(e);
    ++passes_;  // the new entry must stay where it is while it runs its first step
    Resume(entries_.size() - 1);
    --passes_;
    const size_t index = IndexOf(id);
    const bool alive = index != kNone && entries_[index].handle && !entries_[index].stopped;
    if (passes_ == 0) Compact();
    return alive ? id : 0;
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const Routine::promise_type& p = e.handle.promise();
    // `later` makes even a wait of zero seconds last until the next frame.
    const bool later = clock_.frameCount > p.frame;
    // Frame lengths are floats summed into a double clock: a wait that ends exactly on a frame
    // must not slip to the next one by a rounding error.
    constexpr double kSlack = 1e-5;
    // With `until` at 1.5, a clock at 1.499995 counts as there: the sum is 1.500005. Child and
    // end-of-frame waits are resumed by Finish and ResumeEndOfFrame instead.
    switch (p.wait) {
        case WaitKind::Seconds:
            return later && clock_.time + kSlack >= p.until;
        case WaitKind::Realtime:
            return later && clock_.unscaledTime + kSlack >= p.until;
        case WaitKind::NextFrame:
            return later;
        case WaitKind::Until:
            return later && p.condition();
        case WaitKind::While:
            return later && !p.condition();
        case WaitKind::EndOfFrame:
        case WaitKind::Child:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(size_t index) {
    Entry& e = entries_[index];
    if (!e.handle || e.stopped) return;
    e.running = true;
    e.handle.promise().wait = WaitKind::None;
    e.handle.promise().condition = nullptr;
    e.handle.resume();
    Entry& after = entries_[index];  // the list may have grown meanwhile
    after.running = false;
    // Taken out before the frame is destroyed, as the promise lives in it. It is rethrown at the
    // end, after a waiting parent has been resumed.
    std::exception_ptr error = std::exchange(after.handle.promise().error, nullptr);
    if (after.stopped) {
        after.handle.destroy();
        after.handle = {};
        dirty_ = true;
    } else if (after.handle.done()) {
        Finish(index);
    }
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::Finish(size_t index) {
    Entry& e = entries_[index];
    const RoutineId id = e.id, parent = e.parent;
    e.handle.destroy();
    e.handle = {};
    e.stopped = true;
    dirty_ = true;
    if (parent == 0) return;
    const size_t p = IndexOf(parent);
    if (p == kNone || !entries_[p].handle || entries_[p].stopped) return;
    const Routine::promise_type& pp = entries_[p].handle.promise();
    // The parent may be running or waiting for something else, so it is resumed just when it waits
    // for this very child.
    if (pp.wait == WaitKind::Child && pp.child == id) Resume(p);
}

void RoutineScheduler::ResumeWaiting() {
    ++passes_;
    // Fixed before the loop, so routines started during the pass wait for a later one. Slots do
    // not move while passes_ is above zero.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].handle && !entries_[i].stopped && Ready(entries_[i])) Resume(i);
    }
    --passes_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the walk: a wait holding epoch 4 is due when the count goes from 4 to 5, while
    // one holding 5 stays for the next pass.
    ++epoch_;
    ++passes_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.stopped) continue;
        const Routine::promise_type& p = e.handle.promise();
        if (p.wait == WaitKind::EndOfFrame && p.epoch < epoch_) Resume(i);
    }
    --passes_;
    Compact();
}

void RoutineScheduler::MarkStopped(Entry& e) {
    e.stopped = true;
    dirty_ = true;
    // A running routine is torn down by Resume once it suspends, never mid-step.
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    const size_t i = IndexOf(id);
    if (i == kNone) return;
    MarkStopped(entries_[i]);
    if (passes_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner && !e.stopped) MarkStopped(e);
    if (passes_ == 0) Compact();
}

// True for a waiting routine too; Entry::running covers just the time inside a step.
bool RoutineScheduler::IsRunning(RoutineId id) const {
    const size_t i = IndexOf(id);
    return i != kNone && entries_[i].handle && !entries_[i].stopped;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.stopped; }));
}

size_t RoutineScheduler::IndexOf(RoutineId id) const {
    // Ids grow with the start order and entries keep that order, so a binary search finds it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, RoutineId v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? static_cast<size_t>(it - entries_.begin())
                                                : kNone;
}

void RoutineScheduler::Compact() {
    if (!dirty_ || passes_ > 0) return;
    // remove_if keeps the order of the rest, which the binary search in IndexOf relies on.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !e.handle && !e.running; }),
                   entries_.end());
    dirty_ = false;
}

}  // namespace engine
