#pragma once
// The two sides' coin accounts, set in the scene.
#include "board/Controller.h"
#include "board/Singleton.h"
#include "engine/core/Object.h"

class Controllers : public Singleton<Controllers> {
  public:
    engine::Ref<Controller> _player;  // the player's account (a PlayerController)
    // The opponent's account; may be absent. On the board its presence only makes the loss
    // check stop the opponent; the opponent neither earns nor pays.
    engine::Ref<Controller> _opponent;
};
