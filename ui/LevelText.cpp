#include "ui/LevelText.h"

#include <string>

void LevelText::SetLevelIndex(int levelIndex) {
    if (_levelText) _levelText->SetText("Lv. " + std::to_string(levelIndex));
}
