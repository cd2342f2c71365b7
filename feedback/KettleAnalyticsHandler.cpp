/*
 * Turns each level event into one engine::Analytics call. Start runs Init, which looks up the
 * manager and subscribes the three callbacks; they put the index through GetLevelId on the way
 * out. No state is kept between events, so a finish is reported without checking that a start came
 * before it.
 */
#include "feedback/KettleAnalyticsHandler.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

void KettleAnalyticsHandler::Init() {
    _analyticsManager = GetComponent<TarnGames::AnalyticsManager>();
    TarnGames::AnalyticsManager* manager = _analyticsManager.get();
    if (!manager) {
        // A scene set-up fault, not a play fault: the game goes on without reports.
        engine::Log::Warning("KettleAnalyticsHandler: no AnalyticsManager on \"" +
                             gameObject().name() + "\"; level events are not reported");
        return;
    }
    manager->LevelStartEvent.Add(this, &KettleAnalyticsHandler::OnLevelStart);
    manager->LevelFailedEvent.Add(this, &KettleAnalyticsHandler::OnLevelFailed);
    manager->LevelCompletedEvent.Add(this, &KettleAnalyticsHandler::OnLevelComplete);
}

void KettleAnalyticsHandler::OnLevelStart(int startedLevel) {
    engine::Analytics::GameStarted(GetLevelId(startedLevel));
}

void KettleAnalyticsHandler::OnLevelFailed(int failedLevel) {
    engine::Analytics::GameFinished(false, 0.0f, GetLevelId(failedLevel));
}

void KettleAnalyticsHandler::OnLevelComplete(int completedLevel) {
    engine::Analytics::GameFinished(true, 0.0f, GetLevelId(completedLevel));
}

// The index goes in as it comes, without padding or a shift to one-based: 11 gives "Level_11".
std::string KettleAnalyticsHandler::GetLevelId(int level) {
    return "Level_" + std::to_string(level);
}
