#pragma once
// An engine service that takes part in the frame (physics, pointer events, tweens, drawing).
// The scene owns one of each kind and calls them at their steps, in the order they were
// first asked for.
namespace engine {

class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void FixedStep(float /*dt*/) {}  // step 2, after the components' FixedUpdate
    virtual void PointerEvents() {}          // step 3
    virtual void UpdateTweens() {}           // step 7
    virtual void Draw() {}                   // step 9 (camera brain, then drawing)
    virtual void EndFrame() {}               // step 11, after destructions
};

}  // namespace engine
