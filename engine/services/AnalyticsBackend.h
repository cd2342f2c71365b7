#pragma once
// Where analytics events go: a file (JsonLinesAnalytics) or a recorder (RecordingAnalytics).
#include <string_view>

namespace engine {

class AnalyticsBackend {
  public:
    virtual ~AnalyticsBackend() = default;
    virtual void GameStarted(std::string_view levelName) = 0;
    virtual void GameFinished(bool completed, float score, std::string_view levelName) = 0;
};

}  // namespace engine
