#pragma once
// The opponent of level 0: no cycle: one shot at 23 s, then the script ends.
#include "opponent/LevelScript.h"

class Level0AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
