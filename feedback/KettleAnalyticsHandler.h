#pragma once
// Reports the level events to the publisher's analytics SDK: "game started" when a level
// starts, "game finished" (completed or not, score 0) when it is won or lost, each with the
// level named "Level_" + the zero-based index. Needs an AnalyticsManager on its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "feedback/AnalyticsManager.h"
#include "feedback/IAnalyticsHandler.h"

class KettleAnalyticsHandler : public engine::Component, public IAnalyticsHandler {
  public:
    engine::Ref<TarnGames::AnalyticsManager> _analyticsManager;  // found on the own object

    void Init() override;
    void OnLevelStart(int startedLevel) override;
    void OnLevelFailed(int failedLevel) override;
    void OnLevelComplete(int completedLevel) override;

    // "Level_0" for the first level (which the HUD shows as "Lv. 1").
    static std::string GetLevelId(int level);

  protected:
    void Start() override { Init(); }
};
