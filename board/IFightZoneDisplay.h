#pragma once
// What a bomb asks of the interface while it is carried: the fight zone shown from the pick-up
// to the drop. The HUD implements it (UIController).
class IFightZoneDisplay {
  public:
    virtual void ShowFight() = 0;
    virtual void HideFight() = 0;

  protected:
    ~IFightZoneDisplay() = default;
};
