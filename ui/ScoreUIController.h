#pragma once
// One HUD counter: an icon and a number that pulses (scale up and back, 0.4 s in all) on
// every change. The pulse is one tween per counter, created on the first change and re-aimed
// and restarted on every later one, so a stream of coin updates allocates nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"
#include "ui/ScoreType.h"

namespace engine {
class Text;
}

class ScoreUIController : public engine::Component {
  public:
    engine::Vector3 InitialScale{1, 1, 1};             // a replayed pulse starts here
    engine::Vector3 TargetScale{1.25f, 1.25f, 1.25f};  // the top of the pulse
    ScoreType type = ScoreType::Coin;

    engine::Ref<engine::SceneObject> _imageTransform;  // the icon; the fly-to target
    engine::Ref<engine::Text> _scoreText;
    engine::tween::Tween _scaleTween;  // the pulse; inert until the first change

    static constexpr float kPulseHalfSeconds = 0.2f;

    void SetText(const std::string& scoreText);
    engine::Transform* ImageTransform() const;

  private:
    void Animate();
};
