#pragma once
// The opponent of level 7: two homes, a tool and a bomb in cell 4 that is never fired; shots from
// cell 0 from 7.8 s on, the gap growing by 1 s per shot.
#include "opponent/LevelScript.h"

class Level7AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
