/*
 * Raises a game manager's level events by hand and checks which calls reach a recording analytics
 * service. The fixture hands the recorder to the harness, so an event travels from GameManager
 * through the analytics manager and the handler into the recorder's list. Describe flattens that
 * list into strings, so one comparison covers content, count and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/RecordingAnalytics.h"
#include "feedback/AnalyticsManager.h"
#include "feedback/KettleAnalyticsHandler.h"
#include "flow/GameManager.h"
#include "tests/support/Harness.h"

namespace {

// "started Level_4", "finished completed=0 score=0 Level_4".
std::vector<std::string> Describe(const engine::RecordingAnalytics& sdk) {
    std::vector<std::string> out;
    for (const auto& call : sdk.calls()) {
        // The score is cut to a whole number, so a fraction would not show up in the comparison.
        out.push_back(call.finished ? "finished completed=" + std::to_string(call.completed) +
                                          " score=" + std::to_string(static_cast<int>(call.score)) +
                                          " " + call.level
                                    : "started " + call.level);
    }
    return out;
}

class AnalyticsHandlerTest : public ::testing::Test {
  protected:
    // Declared before the harness, which holds its address: members are destroyed in reverse
    // order, so the recorder outlives it.
    engine::RecordingAnalytics sdk;
    engine::testing::Harness h{1.0f / 60.0f, {.analytics = &sdk}};
    // Only its events are used: switched off, it never runs its first frame (no level loads).
    GameManager* driver = nullptr;

    void SetUp() override {
        driver = &h.scene().CreateObject("game").AddComponent<GameManager>();
        driver->SetEnabled(false);
        engine::SceneObject& o = h.scene().CreateObject("analytics");
        o.AddComponent<TarnGames::AnalyticsManager>()._gameManager = driver;
        o.AddComponent<KettleAnalyticsHandler>();
        h.Step(1);
    }
};

TEST_F(AnalyticsHandlerTest, ALossAReplayAndAWinReportTheSameLevelThenTheNextStarts) {
    driver->LevelStartEvent.Raise(4);
    driver->LevelFailEvent.Raise(4);
    driver->LevelRestartEvent.Raise(4);  // not reported
    driver->LevelStartEvent.Raise(4);
    driver->LevelCompletedEvent.Raise(4);
    driver->LevelStartEvent.Raise(5);
    // Six events are raised and five calls expected; a call for the restart would add an entry and
    // fail the comparison.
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
