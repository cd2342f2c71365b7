#pragma once
// Feeds the level's progress (the bar under "Lv. N") from the board: the share of the enemy's
// strength lying in ruins. An item's strength is its level + 1 (a level-2 home weighs three
// level-0 ones); bombs do not count, as they do not keep a side alive. Ruins the enemy repairs
// count as standing again, so the bar can fall back. Raised through the outcome relay's
// progress event, which the flow passes on to the HUD, and only when the share changes.
//
// Part of each level template: the share starts at 0 with every level.
#include "engine/core/Component.h"

namespace content {

class EnemyStrengthProgress : public engine::Component {
  public:
    // 0 with no enemy items yet; 1 once none stands.
    static float Share();

  protected:
    void Start() override;
    void Update() override;

  private:
    float reported_ = -1;
};

}  // namespace content
