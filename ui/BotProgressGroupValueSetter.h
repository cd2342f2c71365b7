#pragma once
// Sets the bots' bars of the race progress group. The bars are the group's active
// LevelProgressControllers in hierarchy order, the player's first; the bots' are the rest, so
// bot 0 is the second bar. Reached through its lookup: creation does not register it.
#include <vector>

#include "board/Singleton.h"
#include "engine/core/Object.h"

class LevelProgressController;

class BotProgressGroupValueSetter : public Singleton<BotProgressGroupValueSetter> {
  public:
    std::vector<engine::Ref<LevelProgressController>> _botProgressControllers;  // collected

    // Nothing for an index without a bar.
    void SetProgress(int botIndex, float value, bool isWithAnimation);
    void Reset();

  protected:
    void Awake() override;
};
