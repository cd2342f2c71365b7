#pragma once
#include <cstdint>

// The type of a board item. `Null` stands for no type and is never the type of an item.
enum class ConsumableType : int32_t { Null = 0, Home = 1, Bomb = 2, Tools = 3 };
