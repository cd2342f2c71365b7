#include "flow/LevelDataProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

LevelData LevelDataProvider::GetLevelData(int index) {
    const int count = static_cast<int>(_levelData.size());
    const int requested = _fixedLevelIndex >= 0 ? _fixedLevelIndex : index;
    if (requested >= 0 && requested < count) return _levelData[requested];
    if (count == 0) return {};

    // Entries 0 and 1 are left out of the rotation; a catalogue too small to leave them out
    // draws from all of it. A draw with a single candidate takes it, repeat or not: waiting
    // for a different one would never end.
    int first = 2;
    if (count <= first) {
        engine::Log::Warning("The level catalogue has too few entries for the random rotation");
        first = 0;
    }
    int drawn = engine::Random::Range(first, count);
    if (count - first > 1)
        while (drawn == _previousRandomIndex) drawn = engine::Random::Range(first, count);
    _previousRandomIndex = drawn;
    return _levelData[drawn];
}
