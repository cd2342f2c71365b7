/*
 * Keeps the list of running timers and steps each with scaled or unscaled frame time. Removal goes
 * through a second list, which Update works off before stepping, so callbacks can register and
 * unregister timers while the list is being walked. A timer's destructor calls Forget, which
 * blanks its entries in both lists.
 */
#include "toolkit/TimerUpdater.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "util/ListUtility.h"

namespace {

using TarnGames::TarnTimer;

auto Find(std::vector<std::shared_ptr<TarnTimer>>& list, const TarnTimer& timer) {
    return std::find_if(list.begin(), list.end(),
                        [&](const std::shared_ptr<TarnTimer>& t) { return t.get() == &timer; });
}

// A timer not managed by a shared pointer gets one with no control block: it points at the timer
// but neither counts nor deletes it.
std::shared_ptr<TarnTimer> Hold(TarnTimer& timer) {
    if (std::shared_ptr<TarnTimer> owned = timer.weak_from_this().lock()) return owned;
    return std::shared_ptr<TarnTimer>(std::shared_ptr<TarnTimer>(), &timer);
}

}  // namespace

TimerUpdater::TimerUpdater() {
    _timers.reserve(5);
    _removeTimerRequests.reserve(5);
}

TimerUpdater::~TimerUpdater() {
    // Timers released here may be destroyed and call Forget: let them find empty lists.
    auto timers = std::move(_timers);
    auto requests = std::move(_removeTimerRequests);
    // The locals are released when the body ends, while both members still exist.
    _timers.clear();
    _removeTimerRequests.clear();
}

void TimerUpdater::RegisterTimer(TarnTimer& tarnTimer) {
    // The check keeps a timer from being stepped twice in a frame. Listing it before the pending
    // request is erased also means that the request never holds the last reference.
    if (Find(_timers, tarnTimer) == _timers.end()) _timers.push_back(Hold(tarnTimer));
    auto pending = Find(_removeTimerRequests, tarnTimer);
    if (pending != _removeTimerRequests.end()) _removeTimerRequests.erase(pending);
    tarnTimer.pump_ = this;
}

// A timer that is not listed may be requested too, as Restart does for a new one; the pass then
// finds nothing to erase. The request itself keeps a shared timer alive until it is carried out.
void TimerUpdater::UnregisterTimer(TarnTimer& tarnTimer) {
    if (Find(_removeTimerRequests, tarnTimer) == _removeTimerRequests.end())
        _removeTimerRequests.push_back(Hold(tarnTimer));
}

// Stays true while a removal is pending.
bool TimerUpdater::IsRegistered(const TarnTimer& tarnTimer) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const auto& t) { return t.get() == &tarnTimer; });
}

bool TimerUpdater::IsRemovalRequested(const TarnTimer& tarnTimer) const {
    return std::any_of(_removeTimerRequests.begin(), _removeTimerRequests.end(),
                       [&](const auto& t) { return t.get() == &tarnTimer; });
}

void TimerUpdater::Forget(const TarnTimer& tarnTimer) {
    for (auto* list : {&_timers, &_removeTimerRequests})
        for (auto& entry : *list)
            if (entry.get() == &tarnTimer) entry = nullptr;
}

void TimerUpdater::Update() {
    if (!_removeTimerRequests.empty()) {
        // Move the requests out first: releasing a timer's last reference may destroy it, and
        // its destructor looks at these lists.
        std::vector<std::shared_ptr<TarnTimer>> requests;
        requests.swap(_removeTimerRequests);
        for (const auto& request : requests) {
            // Blanked by Forget after the request was made.
            if (!request) continue;
            auto listed = Find(_timers, *request);
            if (listed != _timers.end()) _timers.erase(listed);
        }
        requests.clear();
        // Keep the capacity: no allocation per pass in steady state.
        if (_removeTimerRequests.empty()) _removeTimerRequests.swap(requests);
    }
    // std::remove keeps the remaining timers in order, and so the stepping order.
    _timers.erase(std::remove(_timers.begin(), _timers.end(), nullptr), _timers.end());

    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    ListUtility::Iterate(_timers, 0, static_cast<int>(_timers.size()),
                         [&](const std::shared_ptr<TarnTimer>& timer, int) {
                             // The copy keeps a shared timer alive through its own callbacks.
                             if (timer)
                                 timer->Update(timer->IsTimeScaleIndependent() ? unscaled : scaled);
                         });
}
