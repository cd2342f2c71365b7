#pragma once
// The opponent of level 5: two homes and two tools; shots from cell 4 every 3.5 s from 7.8 s on.
#include "opponent/LevelScript.h"

class Level5AI : public LevelScript {
  protected:
    engine::Routine Play() override;
};
