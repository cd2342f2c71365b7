#include "ui/ScoreUIController.h"

#include "engine/core/SceneObject.h"

void ScoreUIController::SetText(const std::string& scoreText) {
    if (_scoreText) _scoreText->SetText(scoreText);
    Animate();
}

engine::Transform* ScoreUIController::ImageTransform() const {
    return _imageTransform ? &_imageTransform->transform() : nullptr;
}

const std::string& ScoreUIController::text() const {
    static const std::string kNone;
    return _scoreText ? _scoreText->text : kNone;
}

void ScoreUIController::Animate() {
    // TODO(tween): the pulse.
}
