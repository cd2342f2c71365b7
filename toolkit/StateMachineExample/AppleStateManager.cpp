/*
 * Passes engine callbacks to one current state, which switches states through the manager.
 */
#include "toolkit/StateMachineExample/AppleStateManager.h"

void AppleStateManager::Start() {
    _rb = GetComponent<engine::Rigidbody>();
    SwitchState(GrowingState);
}

void AppleStateManager::Update() {
    if (_currentState) _currentState->UpdateState(*this);
}

void AppleStateManager::OnCollisionEnter(const engine::Collision& collision) {
    if (_currentState) _currentState->OnContactBegin(*this, collision);
}

void AppleStateManager::SwitchState(IAppleBaseState& state) {
    // Set before EnterState, so a state that switches again while being entered leaves the newer
    // one current.
    _currentState = &state;
    state.EnterState(*this);
}
