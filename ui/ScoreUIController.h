#pragma once
// One HUD counter: an icon and a number that pulses (scale up and back, 0.4 s in all) on
// every change. The pulse is one tween per counter, created on the first change and re-aimed
// and restarted on every later one, so a stream of coin updates allocates nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "ui/ScoreType.h"
#include "ui/UiSeams.h"

class ScoreUIController : public engine::Component {
public:
    engine::Vector3 InitialScale{1, 1, 1};        // a replayed pulse starts here
    engine::Vector3 TargetScale{1.25f, 1.25f, 1.25f};  // the top of the pulse
    ScoreType type = ScoreType::Coin;

    engine::Ref<engine::SceneObject> _imageTransform;  // the icon; the fly-to target
    engine::Ref<TextSeam> _scoreText;

    static constexpr float kPulseHalfSeconds = 0.2f;

    void SetText(const std::string& scoreText);
    engine::Transform* ImageTransform() const;
    const std::string& text() const;

private:
    void Animate();
};
