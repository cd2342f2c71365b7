#pragma once
// A second switch for a setting another toggle owns (the pause panel's switches for the HUD's
// haptics and sound toggles): it shows the owner's state whenever it is shown, and a flip is
// passed on to the owner, whose own listeners store the choice and confirm it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

namespace content {

class MirrorToggle : public engine::Component {
  public:
    engine::Ref<engine::Toggle> _owner;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void OnFlipped(bool isOn);
};

}  // namespace content
