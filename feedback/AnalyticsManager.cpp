#include "feedback/AnalyticsManager.h"

namespace TarnGames {

void AnalyticsManager::Start() {
    // TODO(flow): subscribe to _gameManager's LevelStartEvent, LevelCompletedEvent and
    // LevelFailEvent once the game flow driver lands.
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
