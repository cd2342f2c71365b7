#pragma once
// An on / off switch. A click flips it; onValueChanged carries the new state and is raised
// only when the state changes, and never by SetIsOnWithoutNotify (for setting the toggle from
// stored state before anyone listens). The optional `graphic` object (a check mark) is shown
// exactly while the toggle is on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class SceneObject;

class Toggle : public Component, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    SceneObject* graphic() const { return graphic_.get(); }
    void SetGraphic(SceneObject* graphic);

    void OnPointerClick(const PointerEventData& data) override;

  private:
    void Set(bool on, bool notify);

    bool isOn_ = true;
    bool interactable_ = true;
    Ref<SceneObject> graphic_;
};

}  // namespace engine
