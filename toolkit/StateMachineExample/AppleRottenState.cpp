/*
 * Blackens the apple on entering, then waits for the player's touch, which costs health and moves
 * the apple to the chewed state.
 */
#include "toolkit/StateMachineExample/AppleRottenState.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/StateMachineExample/AppleStateManager.h"
#include "toolkit/StateMachineExample/StateMachineExamplePlayerController.h"

namespace {
// Every mesh renderer of the look, its hidden parts included (the eaten look is hidden now).
void Blacken(engine::Transform* view) {
    if (!view) return;
    for (engine::MeshRenderer* renderer :
         view->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->material().SetColor(engine::Color::Black());
}
}  // namespace

void AppleRottenState::EnterState(AppleStateManager& manager) {
    engine::Log::Info(manager.gameObject().name() + " hello from the rotten state");
    Blacken(manager.View());
    Blacken(manager.ChewedView());
}

// No countdown runs here: a rotten apple stays until the player touches it.
void AppleRottenState::UpdateState(AppleStateManager&) {}

void AppleRottenState::OnContactBegin(AppleStateManager& manager,
                                      const engine::Collision& collision) {
    if (!StateMachineExamplePlayerController::IsPlayer(collision)) return;
    // A tagged player without the controller still eats the apple; only the health change is
    // skipped.
    if (auto* player = StateMachineExamplePlayerController::Of(collision)) player->DetractHealth();
    // Leaving at once means further contacts reach the chewed state, so one apple takes health
    // once.
    manager.SwitchState(manager.ChewedState);
}
