#pragma once
// The opponent of level 8: an early shot at 4.1 s, in the frame of its bomb's creation; then shots
// from cell 4 from 9.3 s on, the gap growing by 1 s per cycle shot (the early shot leaves it
// alone).
#include "opponent/LevelScript.h"

class Level8AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
