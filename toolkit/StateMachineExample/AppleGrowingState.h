#pragma once
// The apple grows from a small start to full size (x scale 1), then it is whole.
#include "engine/math/Types.h"
#include "toolkit/StateMachineExample/IAppleBaseState.h"

class AppleGrowingState : public IAppleBaseState {
  public:
    engine::Vector3 _startingSize{0.1f, 0.1f, 0.1f};  // local scale on entering
    engine::Vector3 _growScalar{0.1f, 0.1f, 0.1f};    // local scale gained per second

    void EnterState(AppleStateManager& manager) override;
    // Grows only while the x scale is below 1, so the scale may end slightly above 1; the
    // switch comes in the first frame that finds it at 1 or more.
    void UpdateState(AppleStateManager& manager) override;
    void OnContactBegin(AppleStateManager& manager, const engine::Collision& collision) override;
};
