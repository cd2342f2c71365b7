/*
 * Swaps the whole look for the eaten one on entering, then counts down and has the scene destroy
 * the apple.
 */
#include "toolkit/StateMachineExample/AppleChewedState.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "toolkit/StateMachineExample/AppleStateManager.h"
#include "util/TransformExtension.h"

void AppleChewedState::EnterState(AppleStateManager& manager) {
    engine::Log::Info(manager.gameObject().name() + " hello from the chewed state");
    if (engine::Transform* view = manager.View()) TransformExtension::SetActive(*view, false);
    if (engine::Transform* view = manager.ChewedView()) TransformExtension::SetActive(*view, true);
}

void AppleChewedState::UpdateState(AppleStateManager& manager) {
    // The test comes before the subtraction, so destruction is requested one update after the
    // countdown reaches 0 or less.
    if (_destroyCountDown > 0) {
        _destroyCountDown -= engine::Time::deltaTime();
    } else if (!manager.gameObject().isDestroyRequested()) {
        // Requested once only, as later updates find the request already made.
        manager.scene().Destroy(manager.gameObject());
    }
}

// Contacts are ignored, so an eaten apple cannot change the player's health again.
void AppleChewedState::OnContactBegin(AppleStateManager&, const engine::Collision&) {}
