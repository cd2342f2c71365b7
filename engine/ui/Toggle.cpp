/*
 * Funnels clicks and both setters into Set, which stores the state, shows or hides the graphic,
 * and only then tells listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    // Not tied to `changed`, so setting the same state again still brings the graphic back in
    // line.
    if (SceneObject* g = graphic_.get()) g->SetActive(on);
    if (changed && notify) onValueChanged.Raise(on);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(SceneObject* graphic) {
    graphic_ = graphic;
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    // The interactable flag holds back clicks only; the setters work regardless.
    if (interactable_) Set(!isOn_, true);
}

}  // namespace engine
