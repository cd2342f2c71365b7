/*
 * Gates the board's outcomes on the game manager's started flag. The gate closes through its own
 * events: a relayed outcome reaches GameManager by way of LevelManager, and GameManager clears the
 * flag, so a Loss that follows a Win is dropped until the next level starts.
 */
#include "flow/LevelCompleteDetector.h"

#include "board/EventManager.h"
#include "flow/GameManager.h"

void LevelCompleteDetector::Awake() {
    Singleton<LevelCompleteDetector>::Awake();
    EventManager* events = EventManager::Require("LevelCompleteDetector");
    if (!events) return;
    events->Win.Add(this, &LevelCompleteDetector::OnLevelComplete);
    events->Loss.Add(this, &LevelCompleteDetector::OnLevelFailed);
}

bool LevelCompleteDetector::GameStarted() const {
    return _gameManager && _gameManager->IsGameStarted();
}

void LevelCompleteDetector::OnLevelComplete() {
    if (GameStarted()) LevelCompletedEvent.Raise();
}

void LevelCompleteDetector::OnLevelFailed() {
    if (GameStarted()) LevelFailedEvent.Raise();
}

void LevelCompleteDetector::TestFailEvent() {
    LevelFailedEvent.Raise();
}
void LevelCompleteDetector::TestCompleteEvent() {
    LevelCompletedEvent.Raise();
}
void LevelCompleteDetector::TestProgressEvent() {
    LevelProgressUpdateEvent.Raise(0.5f);
}
