/*
 * Moves a slider either at once or through one reusable tween. Reset discards that tween, so the
 * next animated change creates another.
 */
#include "ui/LevelProgressController.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Slider.h"

void LevelProgressController::Reset() {
    if (_slideTween.IsActive()) _slideTween.Kill(false);
    _slideTween = {};
    if (_levelSlider) _levelSlider->SetValue(0);
}

float LevelProgressController::GetProgress() const {
    return _levelSlider ? _levelSlider->value() : 0.0f;
}

void LevelProgressController::SetProgress(float progress, bool isWithAnimation) {
    engine::Slider* slider = _levelSlider.get();
    if (!slider) return;
    if (!isWithAnimation) {
        slider->SetValue(progress);
        return;
    }
    if (_slideTween.IsActive()) {
        _slideTween.Play();
        // Starts from the value on show, so a new target causes no jump: a bar at 0.3 sent to 0.8
        // slides from 0.3.
        _slideTween.ChangeValues(slider->value(), progress, kSlideSeconds);
        _slideTween.Restart(true);
        return;
    }
    // Without auto-kill the finished tween stays active, which lets the branch above reuse it.
    _slideTween = engine::tween::TweenSystem::Of(scene())
                      .To<float>([slider] { return slider->value(); },
                                 [slider](float v) { slider->SetValue(v); }, progress,
                                 kSlideSeconds, &slider->gameObject())
                      .SetAutoKill(false);
}
