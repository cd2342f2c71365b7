/*
 * Deactivates its object before raising the fight-end event, so a listener may safely reactivate
 * it.
 */
#include "ui/FightEndUI.h"

#include "board/EventManager.h"
#include "engine/core/SceneObject.h"

void FightEndUI::OnPointerEnter(const engine::PointerEventData& /*data*/) {
    gameObject().SetActive(false);
    if (EventManager* hub = EventManager::Require("FightEndUI")) hub->OnFightEnd();
}
