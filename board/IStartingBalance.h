#pragma once
// Where a side's account takes its start balance: the price list (PriceManager's
// CoinsAtAtart) implements it.
#include <cstdint>

class IStartingBalance {
  public:
    virtual int32_t StartingBalance() const = 0;

  protected:
    ~IStartingBalance() = default;
};
