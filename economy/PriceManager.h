#pragma once
// The price list: each item type has a base price and an inflation step, and every purchase
// of a type within a level makes the next one of that type dearer by its step. Also the start
// balance of every side account.
//
// The counts are per level: 0 at creation and at every level load, +1 per BuyConsumable
// (purchases and the starting home alike). Merging, losing or using items never lowers them.
#include <array>
#include <cstdint>

#include "board/ConsumableType.h"
#include "board/IStartingBalance.h"
#include "board/Singleton.h"

class PriceManager : public Singleton<PriceManager>, public IStartingBalance {
  public:
    // The balance every account starts with, at creation and at every level load; the one
    // value here that the designer may change on the scene.
    int32_t CoinsAtAtart = 130;
    int32_t StartingBalance() const override { return CoinsAtAtart; }

    // base + inflation x purchases of `type` since the level was loaded; 0 for Null.
    int GetPrice(ConsumableType type) const;
    // Back to the base prices; bound to every level load.
    void Reset();

    int PurchasedCount(ConsumableType type) const;

  protected:
    void Start() override;

  private:
    // The price columns of the item table (board/ItemTypes.h): for each type, in its order,
    // its three fields below.
    struct PriceFields {
        ConsumableType type;
        int32_t PriceManager::*price;
        int32_t PriceManager::*inflation;
        int32_t PriceManager::*purchased;
    };
    static const std::array<PriceFields, kItemTypeCount> kPriceFields;
    static const PriceFields* FieldsOf(ConsumableType type);

    void BuyConsumable(ConsumableType type);
    static void RefreshLabels();

    // Fixed prices, not designer settings.
    int32_t _homePrice = 130;
    int32_t _bombPrice = 180;
    int32_t _toolsPrice = 80;
    int32_t _homeInflation = 65;
    int32_t _bombInflation = 55;
    int32_t _toolsInflation = 75;
    int32_t _purchasedHomesCount = 0;
    int32_t _purchasedBombsCount = 0;
    int32_t _purchasedToolsCount = 0;
};
