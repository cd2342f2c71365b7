#pragma once
// What a bomb asks of the interface while it is carried: the fight zone shown from the pick-up
// to the drop. The HUD implements it (UIController).
#include "engine/math/Types.h"

class IFightZoneDisplay {
  public:
    virtual void ShowFight() = 0;
    virtual void HideFight() = 0;
    // The pointer is at `screen` (pixels) as it lifts: when that lies on the shown fight zone,
    // the zone reacts as to the pointer entering it (the fight starts). A flick that lifts the
    // finger in the frame it reaches the zone is released before the zone hears it enter.
    virtual void EnterFightZoneAt(engine::Vector2 screen) = 0;

  protected:
    ~IFightZoneDisplay() = default;
};
