#pragma once
// The analytics SDK's facade: "game started" with a level name and "game finished" with a
// completed flag, a score and a level name, passed synchronously to the backend. Without a
// backend the calls go nowhere. Main thread only.
#include <string_view>

#include "engine/services/AnalyticsBackend.h"

namespace engine {

class Analytics {
  public:
    static void GameStarted(std::string_view levelName);
    static void GameFinished(bool completed, float score, std::string_view levelName);

    // Not owned; must outlive its use; nullptr detaches it.
    static void SetBackend(AnalyticsBackend* backend);
    static AnalyticsBackend* backend();
};

}  // namespace engine
