/*
 * Prices each item type as a base plus a fixed step per purchase, and keeps the purchase counts
 * behind that sum. A table of member pointers links a type to its three fields, so lookups,
 * counting and resetting share one path. Purchase events raise a count, level loads clear them,
 * and both then refresh the labels.
 */
#include "economy/PriceManager.h"

#include "board/EventManager.h"
#include "board/ItemTypes.h"
#include "economy/ILevelLoadSource.h"
#include "economy/IPriceLabels.h"
#include "engine/core/ServiceSlot.h"

// Rows must follow the item type order, which the static_assert in FieldsOf enforces.
constexpr std::array<PriceManager::PriceFields, kItemTypeCount> PriceManager::kPriceFields{{
    {ConsumableType::Home, &PriceManager::_homePrice, &PriceManager::_homeInflation,
     &PriceManager::_purchasedHomesCount},
    {ConsumableType::Bomb, &PriceManager::_bombPrice, &PriceManager::_bombInflation,
     &PriceManager::_purchasedBombsCount},
    {ConsumableType::Tools, &PriceManager::_toolsPrice, &PriceManager::_toolsInflation,
     &PriceManager::_purchasedToolsCount},
}};
const PriceManager::PriceFields* PriceManager::FieldsOf(ConsumableType type) {
    static_assert(FollowsItemTypes(kPriceFields), "a price row per item type, in order");
    for (const PriceFields& fields : kPriceFields)
        if (fields.type == type) return &fields;
    return nullptr;
}

int PriceManager::GetPrice(ConsumableType type) const {
    const PriceFields* f = FieldsOf(type);
    // With a base of 100, a step of 20 and three purchases, the price is 100 + 20 * 3 = 160. A
    // type without a row costs 0.
    return f ? this->*f->price + this->*f->inflation * this->*f->purchased : 0;
}

int PriceManager::PurchasedCount(ConsumableType type) const {
    const PriceFields* f = FieldsOf(type);
    return f ? this->*f->purchased : 0;
}

void PriceManager::Start() {
    // Both services are always in the main scene; a board without the level flow (the board's
    // own tests) keeps the base prices.
    if (EventManager* events = EventManager::Instance())
        events->BuyConsumable.Add(this, &PriceManager::BuyConsumable);
    if (ILevelLoadSource* levels = engine::ServiceSlot<ILevelLoadSource>::Get())
        levels->LevelLoadEvent().Add(this, &PriceManager::Reset);
    RefreshLabels();
}

void PriceManager::BuyConsumable(ConsumableType type) {
    // A type without a row is not counted.
    if (const PriceFields* f = FieldsOf(type)) ++(this->*f->purchased);
    RefreshLabels();
}

void PriceManager::Reset() {
    for (const PriceFields& f : kPriceFields) this->*f.purchased = 0;
    RefreshLabels();
}

void PriceManager::RefreshLabels() {
    if (IPriceLabels* labels = engine::ServiceSlot<IPriceLabels>::Get()) labels->UpdatePrices();
}
