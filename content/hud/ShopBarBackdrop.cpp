/*
 * Polls the buttons' own active flags each late update and switches the backdrop to match.
 */
#include "content/hud/ShopBarBackdrop.h"

namespace content {

void ShopBarBackdrop::LateUpdate() {
    engine::Image* backdrop = _backdrop.get();
    if (!backdrop) return;
    bool any = false;
    // An unset button counts as hidden.
    for (const auto& button : _buttons) any = any || (button && button->activeSelf());
    if (backdrop->enabled() != any) backdrop->SetEnabled(any);
}

}  // namespace content
