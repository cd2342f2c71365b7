#pragma once
// An analytics backend that appends one JSON object per call to a file, each line flushed as
// it is written, so a crash loses at most the line being written and earlier lines stay whole:
//   {"event":"game_started","level":"Level_0","time":"2026-05-01T12:00:00.250Z"}
//   {"event":"game_finished","completed":true,"score":0,"level":"Level_0","time":"..."}
// The default file is analytics.jsonl in the data folder. A file that cannot be opened is
// reported once in the log and the calls are dropped; play goes on.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/services/AnalyticsBackend.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsBackend {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Creates the folder when missing. `clock` stamps each line (UTC); the system clock when
    // empty.
    explicit JsonLinesAnalytics(std::filesystem::path file, Clock clock = {});
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);

    void GameStarted(std::string_view levelName) override;
    void GameFinished(bool completed, float score, std::string_view levelName) override;

    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void Write(const std::string& line);

    std::filesystem::path path_;
    Clock clock_;
    std::FILE* file_ = nullptr;
};

// ISO 8601 UTC with milliseconds: 2026-05-01T12:00:00.250Z.
std::string FormatUtcTimestamp(std::chrono::system_clock::time_point at);

}  // namespace engine
