#pragma once
// The opponent of level 3: two homes and a tool; shots from cell 4 every 3.5 s from 5.8 s on.
#include "opponent/LevelScript.h"

class Level3AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
