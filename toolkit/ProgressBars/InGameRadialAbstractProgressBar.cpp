#include "toolkit/ProgressBars/InGameRadialAbstractProgressBar.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

namespace TarnGames {

using engine::tween::Ease;
using engine::tween::Sequence;
using engine::tween::TweenSystem;

void InGameRadialAbstractProgressBar::Awake() {
    _initialLocalPosition = transform().localPosition();
    if (_progressBar) {
        _progressBar->material();  // the renderer's own copy from here on
        _progressBarMaterial = _progressBar->sharedMaterial();
    }
    SetValueImmediately(_currentValue);
    if (_hideAtStart)
        Hide(true);
    else
        Show();
}

// An arc tween still running would overwrite the new angle on its next step, so the jump
// stops it too.
void InGameRadialAbstractProgressBar::SetValueImmediately(float value) {
    _currentValue = engine::math::Clamp01(value);
    if (!_progressBarMaterial) return;
    StopArcTweens();
    _progressBarMaterial->SetFloat(Arc2PropertyIn, EmptyDegrees(_currentValue));
}

void InGameRadialAbstractProgressBar::SetValue(float value) {
    StopArcTweens();
    _currentValue = engine::math::Clamp01(value);
    if (!_progressBarMaterial) return;
    engine::tween::DoFloat(*_progressBarMaterial, Arc2PropertyIn, EmptyDegrees(_currentValue),
                           _fillSpeed, _progressBar.get())
        .SetSpeedBased();
}

void InGameRadialAbstractProgressBar::StopArcTweens() const {
    if (_progressBarMaterial) TweenSystem::Current().Kill(_progressBarMaterial.get());
}

Sequence InGameRadialAbstractProgressBar::Show() {
    gameObject().SetActive(true);
    engine::tween::Kill(transform());
    return PopTo(_initialLocalPosition + engine::Vector3(0, _moveUpAmount, 0), _scaleUpFactor,
                 Ease::OutBack);
}

Sequence InGameRadialAbstractProgressBar::Hide(bool withoutAnimation) {
    engine::tween::Kill(transform());
    if (withoutAnimation) {
        gameObject().SetActive(false);
        transform().SetLocalScale(engine::Vector3(0));
        transform().SetLocalPosition(_initialLocalPosition);
        return {};
    }
    return PopTo(_initialLocalPosition, 0, Ease::InBack).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

// The move and the scale run together. The sequence itself is a tween of the transform, so
// that stopping the transform's tweens also drops a pending hide at the end of a pop-out.
Sequence InGameRadialAbstractProgressBar::PopTo(engine::Vector3 localPosition, float scale,
                                                Ease ease) {
    engine::Transform& t = transform();
    return TweenSystem::Of(scene())
        .NewSequence()
        .Append(engine::tween::LocalMove(t, localPosition, _showDuration).SetEase(ease))
        .Join(engine::tween::Scale(t, scale, _showDuration).SetEase(ease))
        .SetTarget(&t)
        .SetLink(gameObject());
}

}  // namespace TarnGames
