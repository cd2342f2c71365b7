#pragma once
// The opponent's hand on the board. For now only the flag that the loss check sets once the
// level is decided; the actions and the cell list come with the opponent's scripts.
#include "board/Singleton.h"

class OpponentAI : public Singleton<OpponentAI> {
  public:
    // True once the level is decided; never set back (a new level brings a new OpponentAI).
    bool Ended = false;
};
