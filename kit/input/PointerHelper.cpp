/*
 * Asks about touch 0 only once a touch exists; without a current event system the answer is false.
 */
#include "kit/input/PointerHelper.h"

#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"

namespace kit {

bool PointerHelper::IsPointerOverUIObject() {
    if (engine::Input::touchCount() == 0) return false;
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsTouchOverGameObject(0);
}

}  // namespace kit
