/*
 * Prices are computed on demand from fixed bases and per-type purchase counts, so no current price
 * is stored. Purchase events raise the counts and level loads clear them; both paths end by asking
 * the shop labels to refresh.
 */
#include "economy/PriceManager.h"

#include "board/EventManager.h"
#include "economy/ILevelLoadSource.h"
#include "economy/IPriceLabels.h"
#include "engine/core/ServiceSlot.h"

int PriceManager::GetPrice(ConsumableType type) const {
    switch (type) {
        case ConsumableType::Home:
            // With base 130 and step 65, the first Home costs 130, the second 195 and the third
            // 260.
            return _homePrice + _homeInflation * _purchasedHomesCount;
        case ConsumableType::Bomb:
            return _bombPrice + _bombInflation * _purchasedBombsCount;
        case ConsumableType::Tools:
            return _toolsPrice + _toolsInflation * _purchasedToolsCount;
        case ConsumableType::Null:
            break;
    }
    return 0;
}

int PriceManager::PurchasedCount(ConsumableType type) const {
    switch (type) {
        case ConsumableType::Home:
            return _purchasedHomesCount;
        case ConsumableType::Bomb:
            return _purchasedBombsCount;
        case ConsumableType::Tools:
            return _purchasedToolsCount;
        case ConsumableType::Null:
            break;
    }
    return 0;
}

// The counts are already 0 from their initialisers, so Start only binds the handlers and refreshes
// the labels once.
void PriceManager::Start() {
    // Both services are always in the main scene; a board without the level flow (the board's
    // own tests) keeps the base prices.
    if (EventManager* events = EventManager::Instance())
        events->BuyConsumable.Add(this, &PriceManager::BuyConsumable);
    if (ILevelLoadSource* levels = engine::ServiceSlot<ILevelLoadSource>::Get())
        levels->LevelLoadEvent().Add(this, &PriceManager::Reset);
    RefreshLabels();
}

// A Null purchase changes no count but still refreshes the labels.
void PriceManager::BuyConsumable(ConsumableType type) {
    switch (type) {
        case ConsumableType::Home:
            ++_purchasedHomesCount;
            break;
        case ConsumableType::Bomb:
            ++_purchasedBombsCount;
            break;
        case ConsumableType::Tools:
            ++_purchasedToolsCount;
            break;
        case ConsumableType::Null:
            break;
    }
    // The refresh comes after the increment so that labels calling GetPrice read the next price,
    // not the one just paid.
    RefreshLabels();
}

void PriceManager::Reset() {
    _purchasedHomesCount = 0;
    _purchasedBombsCount = 0;
    _purchasedToolsCount = 0;
    RefreshLabels();
}

void PriceManager::RefreshLabels() {
    if (IPriceLabels* labels = engine::ServiceSlot<IPriceLabels>::Get()) labels->UpdatePrices();
}
