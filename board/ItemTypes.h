#pragma once
// The item types, one row each, in the shop's order from the left. What the game does for
// every type alike looks the type up here instead of naming the types one by one: the cell's
// template for it, its name in dumps and automation targets, whether it counts as a surviving
// item, whether it repairs and shields what it is dropped on. The layers above add columns of
// their own in tables of the same length and order, which the compiler holds to this one: the
// prices (PriceManager), the shop's buttons (UIController), the templates, models, icons and
// ghosts (content/board/ItemContent.h). A new type is an enumerator, a row in each table, and
// its models.
#include <array>
#include <cstddef>

#include "board/Cell.h"
#include "board/ConsumableType.h"

struct ItemType {
    ConsumableType type;
    const char* name;                             // "Home": dumps, targets ("shop:Home")
    const char* spoken;                           // "home": in the game's sentences
    const engine::Template* Cell::*cellTemplate;  // the cell's template for it (Cell::_home)
    bool survives;  // an intact one keeps its side in the game (the loss check)
    bool repairs;   // dropped on an item of another type, repairs (level 0) or shields it
};

inline constexpr std::array<ItemType, kItemTypeCount> kItemTypes{{
    {ConsumableType::Home, "Home", "home", &Cell::_home, true, false},
    {ConsumableType::Bomb, "Bomb", "bomb", &Cell::_bomb, false, false},
    {ConsumableType::Tools, "Tools", "tools", &Cell::_tools, true, true},
}};

// The row of `type`, or none for Null, Count and values outside the enumeration.
constexpr const ItemType* FindItemType(ConsumableType type) {
    for (const ItemType& row : kItemTypes)
        if (row.type == type) return &row;
    return nullptr;
}

// The row index of `type`, a valid type (the rows follow the enumeration).
constexpr std::size_t ItemTypeIndex(ConsumableType type) {
    return static_cast<std::size_t>(type) - 1;
}

// A table of another layer, one entry per row of kItemTypes in the same order, each entry
// naming its type in `type`: true when it matches row for row. Used in static_asserts.
template <class Table>
constexpr bool FollowsItemTypes(const Table& table) {
    if (table.size() != kItemTypes.size()) return false;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].type != kItemTypes[i].type) return false;
    return true;
}

// Every type has exactly one row, in the enumeration's order.
static_assert(
    [] {
        for (std::size_t i = 0; i < kItemTypes.size(); ++i)
            if (static_cast<std::size_t>(kItemTypes[i].type) != i + 1) return false;
        return true;
    }(),
    "kItemTypes: one row per type, in the enumeration's order");
