#include "economy/PlayerController.h"

#include <string>

#include "flow/LevelManager.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreType.h"

void PlayerController::Awake() {
    Reset();
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoad.Add(this, &PlayerController::OnLevelLoad);
    UpdateCoinCount();
}

void PlayerController::UpdateCoinCount() {
    Controller::UpdateCoinCount();
    if (ScoreGroupUIController* scores = ScoreGroupUIController::Instance())
        scores->SetScoreText(ScoreType::Coin, std::to_string(GetCoinCount()));
}
