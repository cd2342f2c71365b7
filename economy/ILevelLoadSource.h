#pragma once
// The level loads that reset the purse and the prices: the level manager implements it (its
// LevelLoad event, raised at every load).
#include "engine/core/Event.h"

class ILevelLoadSource {
  public:
    virtual engine::Event<>& LevelLoadEvent() = 0;

  protected:
    ~ILevelLoadSource() = default;
};
