#pragma once
// The HUD's level label: "Lv. " and the one-based level number.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class LevelText : public engine::Component {
  public:
    engine::Ref<engine::Text> _levelText;

    // `levelIndex` is the number shown (index + 1), in decimal without grouping.
    void SetLevelIndex(int levelIndex);
};
