/*
 * Keeps the health count, redraws its text after each change, and tells apple states whether a
 * contact is with the player.
 */
#include "toolkit/StateMachineExample/StateMachineExamplePlayerController.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

void StateMachineExamplePlayerController::Start() {
    // Shows the starting count, which would otherwise appear only after the first change.
    RefreshText();
}

void StateMachineExamplePlayerController::AddHealth() {
    ++_health;
    RefreshText();
}

void StateMachineExamplePlayerController::DetractHealth() {
    --_health;
    RefreshText();
}

bool StateMachineExamplePlayerController::IsPlayer(const engine::Collision& collision) {
    // The collider is tested first, so a contact without one gives false before its object is
    // asked for.
    return collision.collider && collision.gameObject().CompareTag("Player");
}

StateMachineExamplePlayerController* StateMachineExamplePlayerController::Of(
    const engine::Collision& collision) {
    if (!IsPlayer(collision)) return nullptr;
    return collision.gameObject().GetComponent<StateMachineExamplePlayerController>();
}

void StateMachineExamplePlayerController::RefreshText() {
    if (engine::WorldText* text = _healthText.get()) text->SetText(std::to_string(_health));
}
