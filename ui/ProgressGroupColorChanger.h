#pragma once
// Colours the race group's bars on creation: the i-th colour changer under the group (active
// ones, hierarchy order) takes `_colors[i]`; changers beyond the list keep their colours.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

class ProgressColorChanger;

class ProgressGroupColorChanger : public engine::Component {
  public:
    std::vector<engine::Color> _colors;  // one per bar, racer order
    std::vector<engine::Ref<ProgressColorChanger>> _progressColorChangers;  // collected

  protected:
    void Awake() override;
};
