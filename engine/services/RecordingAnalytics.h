#pragma once
// An analytics backend that keeps every call, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/services/AnalyticsBackend.h"

namespace engine {

class RecordingAnalytics : public AnalyticsBackend {
  public:
    struct Call {
        bool finished = false;  // false: game started
        bool completed = false;
        float score = 0;
        std::string level;
    };

    void GameStarted(std::string_view levelName) override {
        calls_.push_back({false, false, 0, std::string(levelName)});
    }
    void GameFinished(bool completed, float score, std::string_view levelName) override {
        calls_.push_back({true, completed, score, std::string(levelName)});
    }

    const std::vector<Call>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    std::vector<Call> calls_;
};

}  // namespace engine
