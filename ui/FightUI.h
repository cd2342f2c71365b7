#pragma once
// Sits on the fight zone: the dragging pointer entering it starts the fight. The zone hides
// itself; ShowFight shows it again for the next bomb.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class FightUI : public engine::Component, public engine::IPointerEnterHandler {
  public:
    void OnPointerEnter(const engine::PointerEventData& data) override;
    // What the pointer entering does: the zone hides and the fight starts.
    void Enter();
};
