#pragma once
// The ripe apple: it falls (gravity on), rots after its countdown, and is eaten by the player.
#include "toolkit/StateMachineExample/IAppleBaseState.h"

class AppleWholeState : public IAppleBaseState {
  public:
    // Seconds of scaled time left before the apple rots. Kept by the state, so it carries over
    // if the apple is made whole again.
    float _rottenContDown = 10;

    void EnterState(AppleStateManager& manager) override;
    void UpdateState(AppleStateManager& manager) override;
    // Eaten by the player (a scene object tagged "Player"): one health more, then chewed.
    void OnContactBegin(AppleStateManager& manager, const engine::Collision& collision) override;
};
