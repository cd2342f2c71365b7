#pragma once
// One entry of the level catalogue.
#include "engine/core/Scene.h"

struct LevelData {
    // The level's template, owned by the scene; none makes an entry that loads an empty board.
    const engine::Template* levelTemplate = nullptr;
};
