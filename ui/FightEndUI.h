#pragma once
// Sits on the end-fight zone: the dragging pointer entering it ends the fight without a shot;
// the drag goes on as an ordinary one. The zone hides itself; the next fight start shows it.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class FightEndUI : public engine::Component, public engine::IPointerEnterHandler {
  public:
    void OnPointerEnter(const engine::PointerEventData& data) override;
};
