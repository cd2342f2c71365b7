#pragma once
#include "board/Consumable.h"

// Takes a destroyed Bomb or Tools item off the board: its cell forgets it (only when that cell
// still holds it, so a stale cell link never empties a cell holding another item), then its
// object is destroyed at the end of the frame.
void RemoveFromBoard(Consumable& item);
