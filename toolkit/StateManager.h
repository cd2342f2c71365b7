#pragma once
// The state pattern on a component: one current state, which receives the first frame (as an
// entry), every frame and the beginning of each contact. The owner sets the first state with
// SwitchState before the manager's first frame; without one the manager does nothing.
//
// States are owned by whoever made them (usually the owner of the manager, for its lifetime,
// so that their counters carry over); the manager only points at the current one.
#include "engine/core/Component.h"
#include "toolkit/IState.h"

namespace TarnGames {

class StateManager : public engine::Component {
  public:
    // Makes `state` current and enters it, also when it is current already. Before the first
    // frame it only records the state: the first frame enters it, so that the first state is
    // entered exactly once.
    void SwitchState(IState& state);
    IState* currentState() const { return _currentState; }

  protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    IState* _currentState = nullptr;
    bool firstFramePassed_ = false;
};

}  // namespace TarnGames
