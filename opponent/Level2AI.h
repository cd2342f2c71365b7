#pragma once
// The opponent of level 2: two homes merged at 4.1 s; shots from cell 4 every 4 s from 8.3 s on.
#include "opponent/LevelScript.h"

class Level2AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
