#pragma once
// Counts the changes to anything a frame may show: a transform moved, an object or component
// added, removed, activated or enabled, a material, mesh or texture changed, a renderer's, an
// interface element's or a world text's look, live particles stepped. A window whose count has
// not moved since the frame it shows (and whose view, light and size are the same) knows that a
// frame now would look the same, without gathering what it would draw.
//
// Every source counts in its setters (one handed the value it already holds may count nothing);
// a change that reaches the screen without counting would stay unseen until something else
// counts, so a new kind of visible state must count here too. Counting too often only costs the
// frame the longer way of finding out (the digest of what it draws).
//
// Process-wide, as the GL backend it serves: a change in any scene counts for all. Touched by the
// game's thread only (sources built on other threads, such as a font baked ahead, count when the
// game's thread hands them to a renderer).
#include <cstdint>

namespace engine {

class VisibleChanges {
  public:
    static void Count() { ++count_; }
    static uint64_t count() { return count_; }

  private:
    inline static uint64_t count_ = 1;
};

}  // namespace engine
