#pragma once
// Gives one bar of the race group its colour: the fill and both position indicators.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {
class Image;
}

class ProgressColorChanger : public engine::Component {
  public:
    engine::Ref<engine::Image> _progressFillImage;
    engine::Ref<engine::Image> _progressPositionIndicator;
    engine::Ref<engine::Image> _progressPositionSecondaryIndicator;

    void SetColor(engine::Color color);
};
