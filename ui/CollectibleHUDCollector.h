#pragma once
// A collected world object that flies to its counter in the HUD: it rides under the camera
// (so it keeps heading for the icon while the camera moves), moves to the point 1 unit in
// front of the camera under the icon and takes `_newScale` on the way, 0.5 s with a cubic-out
// ease; then it raises CollectedFinishedEvent and is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/tween/Sequence.h"
#include "ui/ScoreType.h"

namespace engine {
class Collider;
}
namespace kit {
class CameraProjector;
}
class ScoreGroupUIController;

class CollectibleHUDCollector : public engine::Component {
  public:
    engine::Event<> CollectedFinishedEvent;
    ScoreType type = ScoreType::Coin;  // the counter to fly to
    engine::Ref<engine::Collider> _collider;
    engine::Vector3 _newScale{0};  // the scale on arrival
    engine::Ref<kit::CameraProjector> _cameraProjector;
    engine::Ref<ScoreGroupUIController> _scoreGroupUIController;

    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kDepthInFrontOfCamera = 1.0f;  // world units

    // Editor command. Refused (nothing changes, a warning names what is missing) without a
    // projector with a camera, a score group or a counter of `type`; a second call during the
    // flight does nothing.
    void Collect();
    bool isFlying() const { return flight_.IsActive(); }

  protected:
    void Start() override;

  private:
    void TakeServices();
    void Finish();

    engine::tween::Sequence flight_;
};
