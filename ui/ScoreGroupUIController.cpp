/*
 * Passes score text and icon requests to the counter of the matching kind. Both go through Find,
 * so text and icon belong to the same counter.
 */
#include "ui/ScoreGroupUIController.h"

#include "ui/ScoreUIController.h"

ScoreUIController* ScoreGroupUIController::Find(ScoreType scoreType) const {
    // Entries whose counter is unset are skipped, so a later one of the same kind can answer.
    for (const auto& counter : _scoreUIControllers)
        if (counter && counter->type == scoreType) return counter.get();
    return nullptr;
}

void ScoreGroupUIController::SetScoreText(ScoreType scoreType, const std::string& scoreText) {
    if (ScoreUIController* counter = Find(scoreType)) counter->SetText(scoreText);
}

engine::Transform* ScoreGroupUIController::GetScoreTransform(ScoreType scoreType) const {
    ScoreUIController* counter = Find(scoreType);
    return counter ? counter->ImageTransform() : nullptr;
}

void ScoreGroupUIController::CollectScoreUIs() {
    // Emptied first, so that collecting again does not list counters twice.
    _scoreUIControllers.clear();
    for (ScoreUIController* counter : GetComponentsInChildren<ScoreUIController>())
        _scoreUIControllers.emplace_back(counter);
}
