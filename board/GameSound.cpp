/*
 * Turns a sound number into its name through a table that must follow the order of the enum.
 */
#include "board/GameSound.h"

#include <iterator>

namespace {
const char* const kNames[] = {
    "ButtonPress", "ShopPickUp",  "Purchase", "CantBuy", "Drop",       "Move",       "Merge1",
    "Merge2",      "Repair",      "Shield",   "Payout",  "FightStart", "FightEnd",   "ShotWarning",
    "Strike",      "HeavyStrike", "Fire",     "Win",     "Loss",       "LevelStart", "Music"};
// Stops the build on a missing or extra name, but cannot notice two names in the wrong order.
static_assert(std::size(kNames) == static_cast<size_t>(GameSound::Count));
}  // namespace

const char* ToString(GameSound sound) {
    // Count is one past the last name, so it gives "unknown".
    const auto i = static_cast<size_t>(sound);
    return i < std::size(kNames) ? kNames[i] : "unknown";
}
