/*
 * Raises onClick for a pointer click, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable_) onClick.Raise();
}

}  // namespace engine
