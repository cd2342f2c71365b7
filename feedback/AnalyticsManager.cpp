/*
 * Start hooks three callbacks to the game flow, and each passes the level index on unchanged
 * through this component's own event. Without a game manager nothing is subscribed and the events
 * stay silent.
 */
#include "feedback/AnalyticsManager.h"

#include "flow/GameManager.h"

namespace TarnGames {

void AnalyticsManager::Start() {
    GameManager* game = _gameManager.get();
    if (!game) return;  // nothing to report from
    game->LevelStartEvent.Add(this, &AnalyticsManager::OnGameStart);
    game->LevelCompletedEvent.Add(this, &AnalyticsManager::OnGameComplete);
    game->LevelFailEvent.Add(this, &AnalyticsManager::OnGameFailed);
}

void AnalyticsManager::OnGameStart(int startedLevel) {
    // Raised only when someone listens, so a scene without handlers is fine.
    if (LevelStartEvent.HasListeners()) LevelStartEvent.Raise(startedLevel);
}

void AnalyticsManager::OnGameFailed(int failedLevel) {
    if (LevelFailedEvent.HasListeners()) LevelFailedEvent.Raise(failedLevel);
}

void AnalyticsManager::OnGameComplete(int completedLevel) {
    if (LevelCompletedEvent.HasListeners()) LevelCompletedEvent.Raise(completedLevel);
}

}  // namespace TarnGames
