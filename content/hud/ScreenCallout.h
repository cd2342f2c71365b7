#pragma once
// Puts a HUD card over a point of the world: while this (world) object is active, the card is
// shown with its pivot (its arrow's tip) kept on the object's place on screen. The card belongs
// to the HUD, so it has the HUD's look and lies over the world's pops; the object belongs to a
// level, so the card goes with the level, and with the object whenever it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace content {

class ScreenCallout : public engine::Component {
  public:
    // Found on enable when unset: the tutorial controller's warning card.
    engine::Ref<engine::SceneObject> _card;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void Place();
};

}  // namespace content
