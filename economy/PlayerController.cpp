/*
 * Ties the player's balance to level loads and the coin counter, letting the base class notify
 * before the counter is written.
 */
#include "economy/PlayerController.h"

#include <string>

#include "economy/ICoinCounter.h"
#include "economy/ILevelLoadSource.h"
#include "engine/core/ServiceSlot.h"

void PlayerController::Awake() {
    Reset();
    // Binds only if the level source is already registered; there is no later attempt.
    if (ILevelLoadSource* levels = engine::ServiceSlot<ILevelLoadSource>::Get())
        levels->LevelLoadEvent().Add(this, &PlayerController::OnLevelLoad);
    UpdateCoinCount();
}

void PlayerController::UpdateCoinCount() {
    Controller::UpdateCoinCount();
    if (ICoinCounter* counter = engine::ServiceSlot<ICoinCounter>::Get())
        counter->ShowCoins(GetCoinCount());
}
