/*
 * Writes the number and pulses it with one stored tween. SetText returns early without a text, and
 * Animate relies on that check when it dereferences `_scoreText`.
 */
#include "ui/ScoreUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"

void ScoreUIController::SetText(const std::string& scoreText) {
    if (!_scoreText) return;
    _scoreText->SetText(scoreText);
    Animate();
}

engine::Transform* ScoreUIController::ImageTransform() const {
    return _imageTransform ? &_imageTransform->transform() : nullptr;
}

void ScoreUIController::Animate() {
    using engine::tween::Ease;
    using engine::tween::LoopType;
    // Still active after a finished pulse, because SetAutoKill(false) keeps the tween. A change in
    // mid-pulse restarts from InitialScale, not from the half-grown size.
    if (_scaleTween.IsActive()) {
        _scaleTween.ChangeValues(InitialScale, TargetScale, kPulseHalfSeconds);
        _scaleTween.Restart(true);
        return;
    }
    engine::Transform& number = _scoreText->transform();
    // Two yoyo loops make 0.2 s up and 0.2 s back. The lambdas hold the transform by reference, so
    // it must outlive the tween.
    _scaleTween =
        engine::tween::TweenSystem::Of(scene())
            .To<engine::Vector3>([&number] { return number.localScale(); },
                                 [&number](engine::Vector3 s) { number.SetLocalScale(s); },
                                 TargetScale, kPulseHalfSeconds, &_scoreText->gameObject())
            .SetEase(Ease::OutQuad)
            .SetLoops(2, LoopType::Yoyo)
            .SetAutoKill(false);
}
