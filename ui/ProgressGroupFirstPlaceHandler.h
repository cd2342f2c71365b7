#pragma once
// Moves the race group's first-place marker to the bar furthest ahead. The search runs after
// the updates of every fifth frame only. Ties go to the bar earlier in the hierarchy; nobody is
// marked while every bar is at or below 0.05, and once a bar has been marked the marker only
// moves to a new leader above that, never away. The search is one pass for the highest value:
// only the leader matters, so nothing is sorted and nothing allocated.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelProgressController;
class ProgressFirstPlaceChanger;

class ProgressGroupFirstPlaceHandler : public engine::Component {
  public:
    std::vector<engine::Ref<LevelProgressController>> _progressControllers;           // collected
    std::vector<engine::Ref<ProgressFirstPlaceChanger>> _progressFirstPlaceChangers;  // same order
    int _currentFirstPlaceIndex = -1;  // -1: none marked yet

    static constexpr int kFramesBetweenSearches = 5;
    static constexpr float kLeadThreshold = 0.05f;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    // The earliest bar with the highest value, or -1 without bars.
    int FindLeader(float& value) const;
    void Mark(int index, bool isFirstPlace) const;
};
