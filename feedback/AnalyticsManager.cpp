#include "feedback/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "flow/GameManager.h"

namespace TarnGames {

void AnalyticsManager::Start() {
    GameManager* driver = _gameManager.get();
    if (!driver) {
        // A scene set-up fault, not a play fault: the game goes on without reports.
        engine::Log::Warning("AnalyticsManager: no game manager set on \"" + gameObject().name() +
                             "\"; level events are not reported");
        return;
    }
    driver->LevelStartEvent.Add(this, &AnalyticsManager::OnGameStart);
    driver->LevelCompletedEvent.Add(this, &AnalyticsManager::OnGameComplete);
    driver->LevelFailEvent.Add(this, &AnalyticsManager::OnGameFailed);
}

void AnalyticsManager::OnGameStart(int startedLevel) {
    if (LevelStartEvent.HasListeners()) LevelStartEvent.Raise(startedLevel);
}

void AnalyticsManager::OnGameFailed(int failedLevel) {
    if (LevelFailedEvent.HasListeners()) LevelFailedEvent.Raise(failedLevel);
}

void AnalyticsManager::OnGameComplete(int completedLevel) {
    if (LevelCompletedEvent.HasListeners()) LevelCompletedEvent.Raise(completedLevel);
}

}  // namespace TarnGames
