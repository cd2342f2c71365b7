/*
 * Picks one of two bars in Awake and forwards the progress calls to it. With no bar chosen,
 * reading gives 0 and the other calls do nothing.
 */
#include "ui/MainPlayerProgressHandler.h"

#include "engine/core/SceneObject.h"
#include "ui/LevelProgressController.h"

void MainPlayerProgressHandler::Awake() {
    // Decided once: activating or deactivating the default bar later does not change the choice.
    const bool useDefault =
        _defaultProgressController && _defaultProgressController->gameObject().activeSelf();
    _currentProgressController =
        useDefault ? _defaultProgressController : _multiplayerProgressController;
}

void MainPlayerProgressHandler::Reset() {
    if (_currentProgressController) _currentProgressController->Reset();
}

float MainPlayerProgressHandler::GetProgress() const {
    return _currentProgressController ? _currentProgressController->GetProgress() : 0.0f;
}

void MainPlayerProgressHandler::SetProgress(float progress, bool isWithAnimation) {
    if (_currentProgressController)
        _currentProgressController->SetProgress(progress, isWithAnimation);
}
