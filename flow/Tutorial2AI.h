#pragma once
// The opponent's side of the second tutorial: a home to attack, a bomb to dodge, and
// the one scripted shot at the player's cell 0. Acts through the level's OpponentAI, which
// skips what cannot apply (an occupied cell, a missing bomb).
#include "engine/core/Component.h"

class Tutorial2AI : public engine::Component {
  public:
    void CreateFirstHome();  // a Home in the opponent's cell 0
    void CreateFirstBomb();  // a Bomb in the opponent's cell 1
    void Shoot();            // the bomb of the opponent's cell 1 at the player's cell 0
};
