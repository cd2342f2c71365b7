#pragma once
// Why a drag bought or moved nothing, told to the player in a word where the finger lifted,
// so that a player who is learning sees what the game wanted. The HUD implements it.
#include "engine/math/Types.h"

enum class DropRefusal {
    OffTheGrid,      // released away from the player's own tiles
    NotEnoughCoins,  // the purse does not cover the price
    TileTaken,       // a purchase released over an occupied tile
    TileBurning,     // a purchase released over a burning tile
};

class IDropNotice {
  public:
    // `screen`: where the pointer lifted, in pixels.
    virtual void ShowDropRefusal(DropRefusal why, engine::Vector2 screen) = 0;

  protected:
    ~IDropNotice() = default;
};

// The notice's words.
const char* DropRefusalText(DropRefusal why);

// Tells the HUD, when the scene has one.
void TellDropRefusal(DropRefusal why, engine::Vector2 screen);
