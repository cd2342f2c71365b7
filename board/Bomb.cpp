/*
 * Shows the fight zone while the bomb moves, through a service slot that may be empty, and leaves
 * its removal to RemoveFromBoard.
 */
#include "board/Bomb.h"

#include "board/IFightZoneDisplay.h"
#include "board/ItemRemoval.h"
#include "engine/core/ServiceSlot.h"

void Bomb::Activate(Controller* controller) {
    Consumable::Activate(controller);
}

void Bomb::StartMoving() {
    if (auto* zone = engine::ServiceSlot<IFightZoneDisplay>::Get()) zone->ShowFight();
}

void Bomb::EndMoving() {
    if (auto* zone = engine::ServiceSlot<IFightZoneDisplay>::Get()) zone->HideFight();
}

void Bomb::DestroyFeedback() {
    RemoveFromBoard(*this);
}
