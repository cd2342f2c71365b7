#pragma once
// The opponent of level 9: four homes and a tool; shots from cell 4 from 9.3 s on, the gap growing
// by 1 s per shot.
#include "opponent/LevelScript.h"

class Level9AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
