/*
 * Checks how game events travel through the static Analytics calls to the backend that is set, and
 * what that backend keeps of them. One backend appends a line of JSON per call to a file in a
 * scratch folder, which the tests read back; the other records calls in memory. The backend
 * pointer outlives a single test, so it is cleared after use.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/RecordingAnalytics.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Yields no lines when the file cannot be opened, so a missing file shows up as a wrong count.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
  protected:
    // A backend is a local of the test body, so the shared pointer must be cleared before the next
    // test calls through it.
    void TearDown() override { Analytics::SetBackend(nullptr); }
    static std::chrono::system_clock::time_point At(long long ms) {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
    }
    testing::ScratchFolder scratch_{"gs-analytics"};
    // Declared after scratch_ because members are initialised in declaration order.
    const fs::path& dir_ = scratch_.path();
};

TEST_F(JsonLinesAnalyticsTest, OneFlushedLinePerCallWithTimestamp) {
    const fs::path file = JsonLinesAnalytics::DefaultFile(dir_ / "data");
    JsonLinesAnalytics backend(file, [] { return At(1777636800250); });
    ASSERT_TRUE(backend.isOpen()) << "the missing data folder is created";
    Analytics::SetBackend(&backend);
    Analytics::GameStarted("Level_3");
    // Read while the backend is still open: every line is already on disk.
    ASSERT_EQ(Lines(file).size(), 1u);
    Analytics::GameFinished(true, 0.0f, "Level_\"3\"");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // 1777636800 s after the epoch is noon UTC on 1 May 2026; the remaining 250 ms become the
    // fraction.
    EXPECT_EQ(lines[0],
              R"({"event":"game_started","level":"Level_3","time":"2026-05-01T12:00:00.250Z"})");
    const auto finished = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(finished["event"], "game_finished");
    EXPECT_EQ(finished["completed"], true);
    EXPECT_EQ(finished["score"], 0.0);
    EXPECT_EQ(finished["level"], "Level_\"3\"") << "quotes are escaped, the line stays JSON";
}

TEST_F(JsonLinesAnalyticsTest, AppendsToAnExistingFile) {
    const fs::path file = dir_ / "analytics.jsonl";
    {
        // The scope closes the first backend, so the second opens a file that already holds a
        // line; truncating it would leave 1 line, not 2.
        JsonLinesAnalytics first(file);
        first.GameStarted("Level_0");
    }
    JsonLinesAnalytics second(file);
    second.GameFinished(false, 0, "Level_0");
    EXPECT_EQ(Lines(file).size(), 2u);
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeOpenedDropsCallsWithoutFailing) {
    fs::create_directories(dir_ / "analytics.jsonl");  // a folder where the file should be
    JsonLinesAnalytics backend(dir_ / "analytics.jsonl");
    EXPECT_FALSE(backend.isOpen());
    backend.GameStarted("Level_0");
}

TEST(AnalyticsTest, RecorderKeepsCallsInOrderAndNoBackendDropsThem) {
    // Called before the recorder is set, so it must not turn up among the four recorded calls.
    Analytics::GameStarted("ignored");
    RecordingAnalytics recorder;
    Analytics::SetBackend(&recorder);
    Analytics::GameStarted("Level_1");
    Analytics::GameFinished(false, 0, "Level_1");
    Analytics::GameStarted("Level_1");
    Analytics::GameFinished(true, 0, "Level_1");
    Analytics::SetBackend(nullptr);
    ASSERT_EQ(recorder.calls().size(), 4u);
    EXPECT_FALSE(recorder.calls()[0].finished);
    EXPECT_TRUE(recorder.calls()[1].finished);
    EXPECT_FALSE(recorder.calls()[1].completed);
    EXPECT_TRUE(recorder.calls()[3].completed);
    EXPECT_EQ(recorder.calls()[3].level, "Level_1");
}

TEST(TimestampTest, FormatsUtcWithMilliseconds) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    EXPECT_EQ(FormatUtcTimestamp(system_clock::time_point(milliseconds(0))),
              "1970-01-01T00:00:00.000Z");
    // Before the epoch the seconds round down, not towards zero: -1 ms is second -1 plus 999 ms.
    EXPECT_EQ(FormatUtcTimestamp(system_clock::time_point(milliseconds(-1))),
              "1969-12-31T23:59:59.999Z");
}

}  // namespace
}  // namespace engine
