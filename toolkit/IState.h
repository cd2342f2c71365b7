#pragma once
// One state of a StateManager: entered when it becomes current, updated every frame while
// current, told when the manager's body begins touching another. There is no exit step: the
// next state simply replaces it.
namespace engine {
struct Collision;
}

namespace TarnGames {

class StateManager;

class IState {
  public:
    virtual ~IState() = default;
    virtual void EnterState(StateManager& manager) = 0;
    virtual void UpdateState(StateManager& manager) = 0;
    virtual void OnContactBegin(StateManager& manager, const engine::Collision& collision) = 0;
};

}  // namespace TarnGames
