#pragma once
// The second tutorial's template binds its end: when the level is won, the tutorial controller's
// EndTutorial2 runs, which also takes the HUD's tutorial panel away, so the levels that follow
// start without it. Nothing else in the game calls EndTutorial2.
#include "engine/core/Component.h"

namespace content {

class SecondTutorialEnd : public engine::Component {
  protected:
    void Start() override;

  private:
    void OnLevelUp(int nextLevel);
};

}  // namespace content
