#pragma once
// Sits on the fight zone: the dragging pointer entering it starts the fight. The zone hides
// itself; ShowFight shows it again for the next bomb.
#include "engine/core/Component.h"

class FightUI : public engine::Component {
public:
    void OnPointerEnter();
};
