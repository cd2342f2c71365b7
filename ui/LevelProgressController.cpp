#include "ui/LevelProgressController.h"

void LevelProgressController::Reset() {
    if (_levelSlider) _levelSlider->value = 0;
}

float LevelProgressController::GetProgress() const {
    return _levelSlider ? _levelSlider->value : 0.0f;
}

void LevelProgressController::SetProgress(float progress, bool isWithAnimation) {
    (void)isWithAnimation;  // TODO(tween): the animated slide.
    if (_levelSlider) _levelSlider->value = progress;
}
