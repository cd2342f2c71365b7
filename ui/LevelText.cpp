/*
 * Writes the given level number into the label, if one is set.
 */
#include "ui/LevelText.h"

#include <string>

#include "engine/ui/Text.h"

void LevelText::SetLevelIndex(int levelIndex) {
    if (_levelText) _levelText->SetText("Lv. " + std::to_string(levelIndex));
}
