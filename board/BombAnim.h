#pragma once
// The bomb that falls onto a warned cell: one model per bomb level, each hidden except while
// it falls. The fall lands as the 1.3 s warning ends.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BombAnim : public engine::Component {
  public:
    static constexpr float kStartHeight = 3.0f;  // local units above the cell
    static constexpr float kEndHeight = 0.2f;
    static constexpr float kDelaySeconds = 0.5f;
    static constexpr float kFallSeconds = 0.8f;

    std::array<engine::Ref<engine::SceneObject>, 3> _models;  // index = bomb level

    // Drops the model of level `l` (-1, the spill-over, uses the level-2 model); a level
    // outside -1..2 drops nothing.
    void Play(int l);
};
