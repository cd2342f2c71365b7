#pragma once
// The HUD's level label: "Lv. " and the one-based level number.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UiSeams.h"

class LevelText : public engine::Component {
public:
    engine::Ref<TextSeam> _levelText;

    // `levelIndex` is the number shown (index + 1), in decimal without grouping.
    void SetLevelIndex(int levelIndex);
};
