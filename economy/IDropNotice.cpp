/*
 * Maps each refusal reason to the player's wording and forwards refusals to the registered notice
 * service, dropping them silently if there is none.
 */
#include "economy/IDropNotice.h"

#include "engine/core/ServiceSlot.h"

const char* DropRefusalText(DropRefusal why) {
    switch (why) {
        case DropRefusal::OffTheGrid:
            return "Drop it on your grid";
        case DropRefusal::NotEnoughCoins:
            return "Not enough coins";
        case DropRefusal::TileTaken:
            return "That tile is taken";
        case DropRefusal::TileBurning:
            return "That tile is on fire";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

void TellDropRefusal(DropRefusal why, engine::Vector2 screen) {
    if (IDropNotice* notice = engine::ServiceSlot<IDropNotice>::Get())
        notice->ShowDropRefusal(why, screen);
}
