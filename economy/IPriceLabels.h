#pragma once
// The shop buttons' price labels, refreshed whenever a price may have changed. The HUD
// (UIController) implements it.
class IPriceLabels {
  public:
    virtual void UpdatePrices() = 0;

  protected:
    ~IPriceLabels() = default;
};
