#pragma once
// The rotten apple turns black and costs the player health when eaten.
#include "toolkit/StateMachineExample/IAppleBaseState.h"

class AppleRottenState : public IAppleBaseState {
  public:
    // Blackens both views. Each renderer gets its own material instance, so a material shared
    // with other apples keeps its colour.
    void EnterState(AppleStateManager& manager) override;
    void UpdateState(AppleStateManager& manager) override;
    // Eaten by the player (a scene object tagged "Player"): one health less, then chewed.
    void OnContactBegin(AppleStateManager& manager, const engine::Collision& collision) override;
};
