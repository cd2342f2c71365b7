/*
 * Keeps a toggle in step with its owner: shown, it copies the owner's state; flipped, it sets the
 * owner.
 */
#include "content/hud/MirrorToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace content {

void MirrorToggle::Awake() {
    if (auto* own = GetComponent<engine::Toggle>())
        own->onValueChanged.Add(this, &MirrorToggle::OnFlipped);
}

void MirrorToggle::OnEnable() {
    auto* own = GetComponent<engine::Toggle>();
    // Without notify, as a notifying copy would run OnFlipped and write back to the owner.
    if (const engine::Toggle* owner = _owner.get(); own && owner)
        own->SetIsOnWithoutNotify(owner->isOn());
}

void MirrorToggle::OnFlipped(bool isOn) {
    if (engine::Toggle* owner = _owner.get()) owner->SetIsOn(isOn);
}

}  // namespace content
