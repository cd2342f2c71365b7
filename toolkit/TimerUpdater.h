#pragma once
// The timer pump: one per scene, it steps every registered timer once per frame, in
// registration order, during the frame's update phase.
//
// A pass: first the removals asked for since the last pass are carried out, then the timers
// listed at that moment are stepped (a forward walk over a count taken once). So a timer
// registered during a pass is first stepped in the next one, and a timer unregistered during a
// pass stays listed until the next one begins; if it comes later in the list than the timer
// whose callback unregistered it, it is still stepped once more in this pass. The list being
// walked never shrinks during a pass.
#include <memory>
#include <vector>

#include "toolkit/TarnTimer.h"
#include "util/Singleton.h"

class TimerUpdater : public TarnGames::Singleton<TimerUpdater> {
  public:
    using TarnTimer = TarnGames::TarnTimer;

    TimerUpdater();
    ~TimerUpdater() override;

    // Appends the timer unless it is listed already, and cancels a pending removal of it.
    void RegisterTimer(TarnTimer& tarnTimer);
    // Asks for the timer's removal at the start of the next pass.
    void UnregisterTimer(TarnTimer& tarnTimer);

    bool IsRegistered(const TarnTimer& tarnTimer) const;
    bool IsRemovalRequested(const TarnTimer& tarnTimer) const;
    size_t timerCount() const { return _timers.size(); }

  protected:
    void Update() override;

  private:
    friend class TarnGames::TarnTimer;
    // A timer being destroyed: its entries are blanked (never erased, so that a pass in
    // progress keeps its indexes) and swept at the start of the next pass.
    void Forget(const TarnTimer& tarnTimer);

    // Shared timers are owned by their entry; timers living inside another object are held
    // without ownership (an aliasing pointer with no owner).
    std::vector<std::shared_ptr<TarnTimer>> _timers;
    std::vector<std::shared_ptr<TarnTimer>> _removeTimerRequests;
};
