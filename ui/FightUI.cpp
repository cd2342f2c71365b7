/*
 * Hides the zone when a pointer enters it and reports the fight's start to the hub.
 */
#include "ui/FightUI.h"

#include "board/EventManager.h"
#include "engine/core/SceneObject.h"

void FightUI::OnPointerEnter(const engine::PointerEventData& /*data*/) {
    Enter();
}

void FightUI::Enter() {
    gameObject().SetActive(false);
    if (EventManager* hub = EventManager::Require("FightUI")) hub->OnFightStart();
}
