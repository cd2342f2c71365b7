#pragma once
// Raises onClick when pressed and released over it (see EventSystem.h), while interactable.
// Needs a raycast-target graphic on its object or below it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
  public:
    Event<> onClick;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerClick(const PointerEventData& data) override;

  private:
    bool interactable_ = true;
};

}  // namespace engine
