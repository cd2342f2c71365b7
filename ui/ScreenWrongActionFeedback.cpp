/*
 * Fades the border's alpha with one sequence at a time. Show and Hide both take a fresh, empty
 * sequence from RestartFade, which kills the previous one, and append their steps to it.
 */
#include "ui/ScreenWrongActionFeedback.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTweens.h"

using engine::tween::Sequence;

void ScreenWrongActionFeedback::Start() {
    if (!_border) return;
    engine::Color color = _border->color();
    // Only the alpha changes; the border keeps the colour it was given.
    color.a = 0;
    _border->SetColor(color);
}

float ScreenWrongActionFeedback::MaxAlpha() const {
    return std::clamp(_borderMaxAlpha, 0.01f, 1.0f);
}

Sequence ScreenWrongActionFeedback::RestartFade() {
    _fadeSequence.Kill();
    _fadeSequence = engine::tween::TweenSystem::Of(scene()).NewSequence().SetLink(gameObject());
    return _fadeSequence;
}

void ScreenWrongActionFeedback::Show(float intensity, float hideAfter) {
    if (!_border) return;
    Sequence fade = RestartFade();
    // Intensity 0.5 with a maximum of 0.8 fades to 0.4.
    const float alpha = std::clamp(intensity, 0.0f, 1.0f) * MaxAlpha();
    fade.Append(engine::tween::DoFade(*_border, alpha, std::max(0.0f, _showDuration)));
    // kStayShown fails both tests, so the border stays. A negative value within rounding of 0
    // still counts as 0 and hides at once.
    if (hideAfter >= 0 || engine::math::Approximately(hideAfter, 0)) {
        fade.AppendInterval(std::max(0.0f, hideAfter));
        fade.Append(engine::tween::DoFade(*_border, 0, std::max(0.0f, _hideDuration)));
    }
}

void ScreenWrongActionFeedback::Hide() {
    if (!_border) return;
    RestartFade().Append(engine::tween::DoFade(*_border, 0, std::max(0.0f, _hideDuration)));
}
