#pragma once
// The weapon. While the player drags it the fight zone is shown; a hit that is not absorbed by
// a shield takes it off the board at once (no ruin, no DestroyEvent).
#include "board/Consumable.h"

class Bomb : public Consumable {
  public:
    void Activate(Controller* controller) override;
    void StartMoving() override;
    void EndMoving() override;
    void DestroyFeedback() override;
};
