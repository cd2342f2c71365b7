#pragma once
// One slider-based progress bar. Animated changes run on a single tween, created on the first
// one and re-aimed for every later one, so repeated updates create no new tweens.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/IProgressBar.h"
#include "ui/UiSeams.h"

class LevelProgressController : public engine::Component, public IProgressBar {
public:
    engine::Ref<SliderSeam> _levelSlider;  // range 0..1, set on the scene

    static constexpr float kSlideSeconds = 0.5f;

    void Reset() override;
    float GetProgress() const override;
    void SetProgress(float progress, bool isWithAnimation) override;
};
