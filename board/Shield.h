#pragma once
// A Tools item: repairs, puts out fires or gives shields when dropped on another item (see
// Consumable::Merge). A hit that is not absorbed takes it off the board at once, as a Bomb.
#include "board/Consumable.h"

class Shield : public Consumable {
  public:
    void DestroyFeedback() override;
};
