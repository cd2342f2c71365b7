/*
 * Decides once, as a press begins, whether the base controller sees it; that answer holds through
 * the release.
 */
#include "content/gallery/StagePointer.h"

#include "engine/core/Input.h"
#include "kit/input/PointerHelper.h"

namespace content::gallery {

using namespace ::kit;

void StagePointer::Update() {
    if (engine::Input::GetMouseButtonDown(0))
        pressOnInterface_ = PointerHelper::IsPointerOverUIObject();
    if (pressOnInterface_) {
        // The flag clears, yet this frame still returns, so the base update skips the release too.
        if (!engine::Input::GetMouseButton(0)) pressOnInterface_ = false;  // its release
        return;
    }
    MouseInputController::Update();
}

}  // namespace content::gallery
