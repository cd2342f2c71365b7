#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalytics.h"
#include "feedback/AnalyticsManager.h"
#include "feedback/KettleAnalyticsHandler.h"
#include "tests/support/Harness.h"

namespace {

// "started Level_4", "finished completed=0 score=0 Level_4".
std::vector<std::string> Describe(const engine::RecordingAnalytics& sdk) {
    std::vector<std::string> out;
    for (const auto& call : sdk.calls()) {
        out.push_back(call.finished ? "finished completed=" + std::to_string(call.completed) +
                                          " score=" + std::to_string(static_cast<int>(call.score)) +
                                          " " + call.level
                                    : "started " + call.level);
    }
    return out;
}

class AnalyticsHandlerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    TarnGames::AnalyticsManager* manager = nullptr;

    engine::RecordingAnalytics sdk;

    void SetUp() override {
        engine::Analytics::SetBackend(&sdk);
        engine::SceneObject& o = h.scene().CreateObject("analytics");
        manager = &o.AddComponent<TarnGames::AnalyticsManager>();
        o.AddComponent<KettleAnalyticsHandler>();
        h.Step(1);
    }
    void TearDown() override { engine::Analytics::SetBackend(nullptr); }
};

TEST_F(AnalyticsHandlerTest, ALossAReplayAndAWinReportTheSameLevelThenTheNextStarts) {
    manager->LevelStartEvent.Raise(4);
    manager->LevelFailedEvent.Raise(4);
    manager->LevelStartEvent.Raise(4);
    manager->LevelCompletedEvent.Raise(4);
    manager->LevelStartEvent.Raise(5);
    const std::vector<std::string> expected{
        "started Level_4", "finished completed=0 score=0 Level_4", "started Level_4",
        "finished completed=1 score=0 Level_4", "started Level_5"};
    EXPECT_EQ(Describe(sdk), expected);
}

TEST(KettleLevelId, IsTheZeroBasedIndex) {
    EXPECT_EQ(KettleAnalyticsHandler::GetLevelId(0), "Level_0");
    EXPECT_EQ(KettleAnalyticsHandler::GetLevelId(12), "Level_12");
}

}  // namespace
