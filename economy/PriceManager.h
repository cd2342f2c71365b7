#pragma once
// The price list and the start balance of every account. For now only the start balance that
// the board's accounts read; the prices, their inflation and the purchase counting come with
// the shop.
#include <cstdint>

#include "board/Singleton.h"

class PriceManager : public Singleton<PriceManager> {
  public:
    // The balance every account starts with, and the one the designer may change on the scene.
    int32_t CoinsAtAtart = 130;
};
