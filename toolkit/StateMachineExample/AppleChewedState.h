#pragma once
// The eaten apple shows its chewed look and disappears after its countdown.
#include "toolkit/StateMachineExample/IAppleBaseState.h"

class AppleChewedState : public IAppleBaseState {
  public:
    float _destroyCountDown = 5;  // seconds of scaled time before the apple is destroyed

    void EnterState(AppleStateManager& manager) override;
    void UpdateState(AppleStateManager& manager) override;
    void OnContactBegin(AppleStateManager& manager, const engine::Collision& collision) override;
};
