#include "ui/FightUI.h"

#include "board/EventManager.h"
#include "engine/core/SceneObject.h"

void FightUI::OnPointerEnter(const engine::PointerEventData& /*data*/) {
    gameObject().SetActive(false);
    EventManager::Instance()->OnFightStart();
}
