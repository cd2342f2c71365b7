#pragma once
// `gridsiege --autoplay`: the built-in player plays catalogue levels, each run in a fresh main
// scene with its own in-memory preference store (the player's stored progress and analytics
// file are never touched), and prints each run's outcome and a summary table.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "engine/platform/Platform.h"

namespace gridsiege {

struct AutoplaySettings {
    std::optional<int> level;  // one level index; every catalogue entry when none
    int runs = 1;              // runs per level
    unsigned seed = 1;         // run r of a level is seeded with seed + r
    double maxSeconds = 300;   // game time after which a run counts as timed out
    double reaction = 1.2;     // the longest time to notice a shot warning, seconds
};

// Plays as `settings` says on `platform`, writing to `out`. Returns the exit code (0).
int RunAutoplay(const AutoplaySettings& settings, engine::Platform& platform, std::ostream& out);

}  // namespace gridsiege
