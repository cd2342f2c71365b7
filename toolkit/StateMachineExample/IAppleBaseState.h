#pragma once
// One state of the apple example: the toolkit's state pattern (TarnGames::IState) with the
// apple's own manager, so that a state reaches the apple's views, body and other states.
namespace engine {
struct Collision;
}

class AppleStateManager;

class IAppleBaseState {
  public:
    virtual ~IAppleBaseState() = default;
    virtual void EnterState(AppleStateManager& manager) = 0;
    virtual void UpdateState(AppleStateManager& manager) = 0;
    virtual void OnContactBegin(AppleStateManager& manager, const engine::Collision& collision) = 0;
};
