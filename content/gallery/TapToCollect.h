#pragma once
// Collects what the player taps in the world: on a press, the camera's ray through the
// pointer picks the first collider, and a collectible there starts its flight to the HUD.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace content::gallery {

class TapToCollect : public engine::Component {
  public:
    engine::Ref<engine::Camera> _camera;
    static constexpr float kReach = 100;  // world units

  protected:
    void Update() override;
};

}  // namespace content::gallery
