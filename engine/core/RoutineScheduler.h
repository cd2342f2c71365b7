#pragma once
// Owns every running routine of a scene, in start order. See Routine.h for the rules.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` for `owner` and runs it to its first wait. Returns 0 when the routine
    // finished at once (or was empty).
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    void ResumeWaiting();     // frame step 6
    void ResumeEndOfFrame();  // frame step 10

    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    const Clock& clock() const { return clock_; }
    uint64_t endOfFrameEpoch() const { return epoch_; }

  private:
    struct Entry {
        Routine::Handle handle;
        RoutineId id = 0;
        const Component* owner = nullptr;
        RoutineId parent = 0;  // a routine waiting for this one to finish
        bool running = false;
        bool stopped = false;
    };

    friend struct Routine::promise_type;
    RoutineId StartChild(const Component& owner, Routine routine, RoutineId parent);
    RoutineId Add(const Component& owner, Routine routine, RoutineId parent);
    bool Ready(const Entry& e) const;
    // Resumes entry `index` and, when it finishes, the parent waiting on it. Indices, not
    // references: a resumed routine may start others and grow the list.
    void Resume(size_t index);
    void Finish(size_t index);
    void MarkStopped(Entry& entry);
    size_t IndexOf(RoutineId id) const;  // npos when absent
    void Compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    uint64_t epoch_ = 0;
    int passes_ = 0;  // > 0 while a pass walks the entries; compaction waits for it
    bool dirty_ = false;
};

}  // namespace engine
