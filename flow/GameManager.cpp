/*
 * Connects the HUD's buttons to level loading and the level manager's outcomes to the HUD's
 * panels. Start wires and loads, Update waits for the first press, and from then on events drive
 * the flow. The handlers use both references unchecked, which relies on Start subscribing them
 * only after it has found both.
 */
#include "flow/GameManager.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "flow/LevelManager.h"

void GameManager::Start() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    _uiController = engine::ServiceSlot<IGameHud>::Require("GameManager", "UIController");
    _levelManager = LevelManager::Require("GameManager");

    IGameHud* ui = _uiController.get();
    LevelManager* levels = _levelManager.get();
    if (!ui || !levels) {
        SetEnabled(false);  // without them there is no game to start
        return;
    }
    ui->NextLevelClicked().Add(this, &GameManager::OnLoadNextLevel);
    ui->ReplayClicked().Add(this, &GameManager::OnReplay);
    levels->LevelProgressUpdateEvent.Add(this, &GameManager::OnLevelProgressUpdate);
    levels->LevelUpEvent.Add(this, &GameManager::OnLevelUp);
    levels->LevelFailedEvent.Add(this, &GameManager::OnGameOver);

    levels->LoadLevel(levels->CurrentLevelIndex());
    ui->ShowTutorial();
    ui->SetLevel(levels->CurrentLevelIndex() + 1);
}

void GameManager::Update() {
    // Held, not only pressed this frame: a finger that is already down counts.
    if (engine::Time::frameCount() > kFirstPressFrame && engine::Input::GetMouseButton(0)) {
        SetEnabled(false);
        OnGameStart();
    }
}

int GameManager::CurrentIndex() const {
    return _levelManager->CurrentLevelIndex();
}

void GameManager::OnGameStart() {
    _isGameStarted = true;
    _uiController->SetLevel(CurrentIndex() + 1);
    LevelStartEvent.Raise(CurrentIndex());
}

void GameManager::OnLoadNextLevel() {
    // Advances the index before OnGameStart reads it: after a win at index 4, LevelStartEvent
    // carries 5 and the HUD shows 6.
    _levelManager->LoadNextLevel();
    OnGameStart();
}

void GameManager::OnReplay() {
    LevelRestartEvent.Raise(CurrentIndex());
    _levelManager->LoadLevel(CurrentIndex());
    OnGameStart();
}

void GameManager::OnLevelProgressUpdate(float completeRatio) {
    _uiController->SetLevelProgress(completeRatio);
}

// The argument goes unused because the current index has not moved yet: for a win at index 4 it is
// 5, while LevelCompletedEvent must carry 4.
void GameManager::OnLevelUp(int /*nextLevelIndex*/) {
    _isGameStarted = false;
    _uiController->ShowLevelUp();
    LevelCompletedEvent.Raise(CurrentIndex());
}

void GameManager::OnGameOver() {
    // Cleared first, so that a further Win or Loss from the board is no longer relayed.
    _isGameStarted = false;
    _uiController->ShowGameOver();
    LevelFailEvent.Raise(CurrentIndex());
}
