/*
 * Turns value changes into slider moves and visibility changes into scale animations. Both value
 * setters go through the same two helpers, which stop a slider's running tween before giving it a
 * new target, so the latest call wins. Show and Hide share one sequence handle in the same way,
 * and the object's active flag follows the scale: on before growing, off after shrinking.
 */
#include "toolkit/ProgressBars/InGameLinearAbstractProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace TarnGames {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::TweenSystem;

void InGameLinearAbstractProgressBar::Awake() {
    // Hiding leaves the sliders untouched, so the starting value is still applied below and is in
    // place when the bar is first shown.
    if (_hideAtStart) Hide(true);
    if (_backSlider) _backSlider->gameObject().SetActive(!_useOneLayer);
    SetValueImmediately(_currentValue);
}

void InGameLinearAbstractProgressBar::SetValueImmediately(float value) {
    _currentValue = engine::math::Clamp01(value);
    MoveImmediately(_backSlider.get(), _currentValue);
    MoveImmediately(_frontSlider.get(), _currentValue);
}

void InGameLinearAbstractProgressBar::SetValue(float value) {
    if (_useOneLayer) {
        Animate(_frontSlider.get(), value);
    } else if (_currentValue < value) {
        MoveImmediately(_backSlider.get(), value);
        Animate(_frontSlider.get(), value);
    } else {
        // An equal value lands here too: the front is set again and the back still trails to it.
        MoveImmediately(_frontSlider.get(), value);
        Animate(_backSlider.get(), value);
    }
    // Stored last because the branch above compares against the old value. From 0.8 to 0.5, the
    // front jumps and the back covers 0.3 units in 0.3 s at speed 1, after its 0.4 s delay.
    _currentValue = engine::math::Clamp01(value);
}

void InGameLinearAbstractProgressBar::MoveImmediately(engine::Slider* slider, float value) {
    if (!slider) return;
    // Without this, a tween still running or waiting out its delay would overwrite the value set
    // here.
    TweenSystem::Of(slider->scene()).Kill(slider);
    slider->SetValue(value);
}

void InGameLinearAbstractProgressBar::Animate(engine::Slider* slider, float value) const {
    if (!slider) return;
    TweenSystem::Of(slider->scene()).Kill(slider);
    auto move =
        engine::tween::DoValue(*slider, value, _fillSpeed).SetSpeedBased().SetEase(Ease::Linear);
    if (!_useOneLayer) move.SetDelay(_backSliderDelay);
}

Sequence InGameLinearAbstractProgressBar::Show() {
    popping_.Kill();
    gameObject().SetActive(true);
    popping_ =
        TweenSystem::Of(scene())
            .NewSequence()
            .Append(engine::tween::Scale(transform(), 1.0f, _showDuration).SetEase(Ease::OutBack))
            .SetLink(gameObject());
    return popping_;
}

Sequence InGameLinearAbstractProgressBar::Hide(bool withoutAnimation) {
    popping_.Kill();
    if (withoutAnimation) {
        gameObject().SetActive(false);
        // Zero scale gives the next Show its full pop-in from nothing.
        transform().SetLocalScale(engine::Vector3(0));
        return {};
    }
    popping_ = TweenSystem::Of(scene())
                   .NewSequence()
                   .Append(engine::tween::Scale(transform(), 0.0f, _showDuration))
                   .OnComplete([this] { gameObject().SetActive(false); })
                   .SetLink(gameObject());
    return popping_;
}

}  // namespace TarnGames
