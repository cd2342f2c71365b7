/*
 * Forwards engine callbacks to the current state, if there is one.
 */
#include "toolkit/StateManager.h"

namespace TarnGames {

void StateManager::SwitchState(IState& state) {
    _currentState = &state;
    // Before the first frame the state is only remembered; Start enters whichever was set last.
    if (firstFramePassed_) state.EnterState(*this);
}

void StateManager::Start() {
    firstFramePassed_ = true;
    if (_currentState) _currentState->EnterState(*this);
}

void StateManager::Update() {
    if (_currentState) _currentState->UpdateState(*this);
}

void StateManager::OnCollisionEnter(const engine::Collision& collision) {
    if (_currentState) _currentState->OnContactBegin(*this, collision);
}

}  // namespace TarnGames
