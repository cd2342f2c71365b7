#pragma once
// The opponent of level 6: four homes; shots from cell 4 from 7.8 s on, the gap growing by 1 s per
// shot.
#include "opponent/LevelScript.h"

class Level6AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
