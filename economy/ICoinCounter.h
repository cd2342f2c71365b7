#pragma once
// The HUD's coin counter, written at every change of the player's balance. The score group
// (ScoreGroupUIController) implements it.
class ICoinCounter {
  public:
    virtual void ShowCoins(int coins) = 0;

  protected:
    ~ICoinCounter() = default;
};
