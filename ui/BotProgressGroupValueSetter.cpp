/*
 * Gathers the bars once on creation and passes progress and resets on to them by bot index.
 * References are checked at each use, so a missing bar is skipped and the others keep their
 * indices.
 */
#include "ui/BotProgressGroupValueSetter.h"

#include "ui/LevelProgressController.h"

void BotProgressGroupValueSetter::Awake() {
    _botProgressControllers.clear();
    for (LevelProgressController* bar : GetComponentsInChildren<LevelProgressController>())
        _botProgressControllers.emplace_back(bar);
    // Removing the first entry shifts the rest down: of three bars, the second becomes index 0 and
    // the third index 1.
    if (!_botProgressControllers.empty())
        _botProgressControllers.erase(_botProgressControllers.begin());  // the player's
}

void BotProgressGroupValueSetter::SetProgress(int botIndex, float value, bool isWithAnimation) {
    if (botIndex < 0 || static_cast<size_t>(botIndex) >= _botProgressControllers.size()) return;
    if (LevelProgressController* bar = _botProgressControllers[botIndex].get())
        bar->SetProgress(value, isWithAnimation);
}

void BotProgressGroupValueSetter::Reset() {
    for (const auto& bar : _botProgressControllers)
        if (bar) bar->Reset();
}
