#pragma once
// The opponent of level 1: shots from cell 4 every 4 s from 6.3 s on.
#include "opponent/LevelScript.h"

class Level1AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
