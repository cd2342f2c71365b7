/*
 * Turns each analytics call into one line of JSON and appends it to a file held open for the
 * object's lifetime. Both event methods build an ordered object, stamp it from the clock and hand
 * the text to Write, which adds the newline and flushes. The file pointer doubles as the state:
 * null after a failed open or a failed write, and from then on Write returns at once.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {

std::string FormatUtcTimestamp(std::chrono::system_clock::time_point at) {
    using namespace std::chrono;
    // The count may be negative, and integer division truncates toward zero, which the correction
    // below turns into a floor.
    const auto ms = duration_cast<milliseconds>(at.time_since_epoch()).count();
    // Floor division, so instants before 1970 still get a 0..999 millisecond part.
    long long seconds = ms / 1000, millis = ms % 1000;
    // For -250 ms the division gives 0 s and -250 ms; this makes it -1 s and 750 ms, printed as
    // 1969-12-31T23:59:59.750Z.
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::filesystem::path JsonLinesAnalytics::DefaultFile(const std::filesystem::path& dataDir) {
    return dataDir / "analytics.jsonl";
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Clock clock)
    : path_(std::move(file)), clock_(std::move(clock)) {
    // An empty std::function would throw when called, so the default is filled in before any event
    // can use it.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
    // The error code keeps create_directories from throwing; its value is not read, because a
    // missing folder shows up as a failed open below.
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    // Only a regular file: a FIFO in its place would hold the game until someone read it.
    std::string why;
    const int fd = OpenRegularForAppend(path_, why);
    // On success the stream owns the descriptor and fclose releases both; on failure the
    // descriptor is still ours to close. The reason is read first, since close may change errno.
    if (fd >= 0 && !(file_ = ::fdopen(fd, "a"))) {
        why = std::strerror(errno);
        ::close(fd);
    }
    if (!file_)
        Log::Warning("Analytics: cannot open " + path_.string() + " (" + why +
                     "); events are dropped");
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::Write(const std::string& line) {
    if (!file_) return;
    // The flush is part of the test because buffered output may report a full disk only there.
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
        std::fflush(file_) != 0) {
        Log::Warning("Analytics: cannot write " + path_.string() + "; events are dropped");
        std::fclose(file_);
        // Clearing the pointer limits the warning to one and keeps the destructor from closing the
        // stream twice.
        file_ = nullptr;
    }
}

void JsonLinesAnalytics::GameStarted(std::string_view levelName) {
    nlohmann::ordered_json line;
    // ordered_json keeps insertion order, so the assignments here fix the order of the keys in the
    // line.
    line["event"] = "game_started";
    line["level"] = std::string(levelName);
    line["time"] = FormatUtcTimestamp(clock_());
    Write(line.dump());
}

void JsonLinesAnalytics::GameFinished(bool completed, float score, std::string_view levelName) {
    nlohmann::ordered_json line;
    line["event"] = "game_finished";
    line["completed"] = completed;
    line["score"] = score;
    line["level"] = std::string(levelName);
    line["time"] = FormatUtcTimestamp(clock_());
    Write(line.dump());
}

}  // namespace engine
