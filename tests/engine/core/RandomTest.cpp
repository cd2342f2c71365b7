/*
 * Checks the bounds of integer and float ranges and that a seed replays its sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheMaximumAndEqualBoundsGiveTheMinimum) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(2, 5));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Random::Range(7, 7), 7);
    // Bounds in the wrong order also give the first argument.
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(RandomTest, FloatRangeIncludesBothEndsAndSeedsReplay) {
    Random::InitState(42);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    Random::InitState(9);
    const int a = Random::Range(0, 1000000);
    const float b = Random::value();
    // The draws must follow in the same order as before, since each one advances the shared state.
    Random::InitState(9);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
}

}  // namespace
}  // namespace engine
