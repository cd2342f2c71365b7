/*
 * Awake gathers the bars and the markers below this object into two parallel lists, so one index
 * names both a bar and its marker. Every fifth frame LateUpdate asks FindLeader for that index and
 * has Mark switch the old marker off and the new one on. `_currentFirstPlaceIndex` carries the
 * result from one search to the next.
 */
#include "ui/ProgressGroupFirstPlaceHandler.h"

#include "engine/core/Time.h"
#include "ui/LevelProgressController.h"
#include "ui/ProgressFirstPlaceChanger.h"

void ProgressGroupFirstPlaceHandler::Awake() {
    _progressControllers.clear();
    for (LevelProgressController* bar : GetComponentsInChildren<LevelProgressController>())
        _progressControllers.emplace_back(bar);
    _progressFirstPlaceChangers.clear();
    for (ProgressFirstPlaceChanger* changer : GetComponentsInChildren<ProgressFirstPlaceChanger>())
        _progressFirstPlaceChangers.emplace_back(changer);
}

void ProgressGroupFirstPlaceHandler::LateUpdate() {
    if (engine::Time::frameCount() % kFramesBetweenSearches != 0) return;
    float leaderValue = 0;
    const int leader = FindLeader(leaderValue);
    // With progress 0.30, 0.42 and 0.42 the leader is index 1; if 1 is already current, no marker
    // is touched.
    if (leader < 0 || leaderValue <= kLeadThreshold || leader == _currentFirstPlaceIndex) return;
    if (_currentFirstPlaceIndex != -1) Mark(_currentFirstPlaceIndex, false);
    _currentFirstPlaceIndex = leader;
    Mark(leader, true);
}

// A strict comparison keeps the earliest of equal values, which thus takes the marker on a tie.
int ProgressGroupFirstPlaceHandler::FindLeader(float& value) const {
    int leader = -1;
    for (size_t i = 0; i < _progressControllers.size(); ++i) {
        const LevelProgressController* bar = _progressControllers[i].get();
        if (!bar) continue;
        const float progress = bar->GetProgress();
        // The first live bar is taken whatever its value, so `value` is written whenever an index
        // is returned.
        if (leader < 0 || progress > value) {
            leader = static_cast<int>(i);
            value = progress;
        }
    }
    return leader;
}

void ProgressGroupFirstPlaceHandler::Mark(int index, bool isFirstPlace) const {
    // The cast turns a negative index into a huge one, so this single test rejects both ends of
    // the range, and bars that have no marker.
    if (static_cast<size_t>(index) >= _progressFirstPlaceChangers.size()) return;
    if (ProgressFirstPlaceChanger* changer = _progressFirstPlaceChangers[index].get())
        changer->SetFirstPlace(isFirstPlace);
}
