#pragma once
// On one player cell of a level template: the player's first Home, placed on the level's first
// frame, activated for the player and counted as the first Home bought (so the first Home the
// player buys in such a level costs 195).
#include "engine/core/Component.h"

class HomeAtStart : public engine::Component {
  protected:
    void Start() override;
};
