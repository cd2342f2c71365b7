#pragma once
// The opponent's side of the first tutorial: one home, built when the player has bought the
// bomb that will destroy it. Acts through the level's OpponentAI, which skips what cannot apply.
#include "engine/core/Component.h"

class TutorialAI : public engine::Component {
  public:
    void CreateFirstHome();  // a Home in the opponent's cell 0
};
