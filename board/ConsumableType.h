#pragma once
#include <cstdint>

// The type of a board item. `Null` stands for no type and is never the type of an item.
// `Count` is no type either: it counts the enumerators, so that every table of the types can be
// checked for a row per type (board/ItemTypes.h). A new type goes just before it.
enum class ConsumableType : int32_t { Null = 0, Home = 1, Bomb = 2, Tools = 3, Count };

// The number of item types: every enumerator but Null.
inline constexpr int kItemTypeCount = static_cast<int>(ConsumableType::Count) - 1;
