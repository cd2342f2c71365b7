#pragma once
// One slider-based progress bar. Animated changes run on a single tween, created on the first
// one and re-aimed for every later one, so repeated updates create no new tweens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/IProgressBar.h"

namespace engine {
class Slider;
}

class LevelProgressController : public engine::Component, public IProgressBar {
  public:
    engine::Ref<engine::Slider> _levelSlider;  // range 0..1, set on the scene
    engine::tween::Tween _slideTween;          // inert until the first animated change

    static constexpr float kSlideSeconds = 0.5f;

    void Reset() override;
    float GetProgress() const override;
    void SetProgress(float progress, bool isWithAnimation) override;
};
