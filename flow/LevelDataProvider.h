#pragma once
// The level catalogue and the choice of entry for a level index: entry i for index i while the
// catalogue lasts, then a random entry from 2 on, never the same one twice in a row.
#include <vector>

#include "engine/core/Component.h"
#include "flow/LevelData.h"

// The catalogue in the designer's order: entry i is the template of level index i.
using ReorderableLevelData = std::vector<LevelData>;

class LevelDataProvider : public engine::Component {
  public:
    ReorderableLevelData _levelData;
    // When 0 or more, every request gets this entry (to play one level over and over).
    int _fixedLevelIndex = -1;
    // The entry of the last random draw; not persisted, so a restart may repeat it once.
    int _previousRandomIndex = 0;

    // The entry to load for `index`. Past the end the rotation draws from entries 2 to
    // count - 1 and avoids the last draw; that needs at least four entries. With fewer the
    // rule cannot hold, and the draw settles for what it can (see the .cpp) instead of
    // spinning or reading past the catalogue. An empty catalogue gives an entry with no
    // template.
    LevelData GetLevelData(int index);
};
