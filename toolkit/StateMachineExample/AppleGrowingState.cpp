/*
 * Resets the apple to its starting scale, enlarges it each update, and hands over to the whole
 * state.
 */
#include "toolkit/StateMachineExample/AppleGrowingState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "toolkit/StateMachineExample/AppleStateManager.h"

void AppleGrowingState::EnterState(AppleStateManager& manager) {
    manager.transform().SetLocalScale(_startingSize);
    engine::Log::Info(manager.gameObject().name() + " hello from the growing state");
}

void AppleGrowingState::UpdateState(AppleStateManager& manager) {
    engine::Transform& apple = manager.transform();
    if (apple.localScale().x < 1) {
        // Scaling by frame time keeps growth independent of frame rate: from 0.1 at 0.1 per
        // second, x reaches 1 after about 9 seconds.
        apple.SetLocalScale(apple.localScale() + _growScalar * engine::Time::deltaTime());
    } else {
        manager.SwitchState(manager.WholeState);
    }
}

void AppleGrowingState::OnContactBegin(AppleStateManager&, const engine::Collision&) {}
