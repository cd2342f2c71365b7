#pragma once
// A stage's own per-frame work (StageBuilder::EveryFrame): moving a probe, redrawing a plot.
// It runs in the frame's update step, before the kit's after-update followers.
#include <functional>

#include "engine/core/Component.h"

namespace content::gallery {

class StageUpdater : public engine::Component {
  public:
    std::function<void(float deltaTime)> _update;

  protected:
    void Update() override;
};

}  // namespace content::gallery
