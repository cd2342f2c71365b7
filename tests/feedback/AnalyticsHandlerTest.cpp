#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/AnalyticsManager.h"
#include "feedback/AnalyticsSdkSeam.h"
#include "feedback/KettleAnalyticsHandler.h"
#include "tests/support/Harness.h"

namespace {

using Call = AnalyticsSdkSeam::Call;

class AnalyticsHandlerTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    TarnGames::AnalyticsManager* manager = nullptr;

    void SetUp() override {
        AnalyticsSdkSeam::calls().clear();
        engine::SceneObject& o = h.scene().CreateObject("analytics");
        manager = &o.AddComponent<TarnGames::AnalyticsManager>();
        o.AddComponent<KettleAnalyticsHandler>();
        h.Step(1);
    }
};

TEST_F(AnalyticsHandlerTest, ALossAReplayAndAWinReportTheSameLevelThenTheNextStarts) {
    manager->LevelStartEvent.Raise(4);
    manager->LevelFailedEvent.Raise(4);
    manager->LevelStartEvent.Raise(4);
    manager->LevelCompletedEvent.Raise(4);
    manager->LevelStartEvent.Raise(5);
    const std::vector<Call> expected{{false, false, 0, "Level_4"},
                                     {true, false, 0, "Level_4"},
                                     {false, false, 0, "Level_4"},
                                     {true, true, 0, "Level_4"},
                                     {false, false, 0, "Level_5"}};
    EXPECT_EQ(AnalyticsSdkSeam::calls(), expected);
}

TEST(KettleLevelId, IsTheZeroBasedIndex) {
    EXPECT_EQ(KettleAnalyticsHandler::GetLevelId(0), "Level_0");
    EXPECT_EQ(KettleAnalyticsHandler::GetLevelId(12), "Level_12");
}

}  // namespace
