/*
 * Turns gravity on and counts down to rotting, unless the player's touch comes first, which adds
 * health and leads to the chewed state.
 */
#include "toolkit/StateMachineExample/AppleWholeState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "toolkit/StateMachineExample/AppleStateManager.h"
#include "toolkit/StateMachineExample/StateMachineExamplePlayerController.h"

void AppleWholeState::EnterState(AppleStateManager& manager) {
    if (engine::Rigidbody* body = manager.Rb()) body->SetUseGravity(true);
    engine::Log::Info(manager.gameObject().name() + " hello from the whole state");
}

void AppleWholeState::UpdateState(AppleStateManager& manager) {
    // Zero still counts as time left: with frames of 0.5 s, 10 reaches 0 after 20 updates, the
    // 21st makes it -0.5 and the 22nd switches.
    if (_rottenContDown >= 0) {
        _rottenContDown -= engine::Time::deltaTime();
    } else {
        manager.SwitchState(manager.RottenState);
    }
}

void AppleWholeState::OnContactBegin(AppleStateManager& manager,
                                     const engine::Collision& collision) {
    if (!StateMachineExamplePlayerController::IsPlayer(collision)) return;
    if (auto* player = StateMachineExamplePlayerController::Of(collision)) player->AddHealth();
    manager.SwitchState(manager.ChewedState);
}
