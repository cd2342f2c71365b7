#pragma once
// The opponent of level 4: three homes, two merged at 6.1 s; shots from cell 4 every 3.5 s from 9.8
// s on.
#include "opponent/LevelScript.h"

class Level4AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
