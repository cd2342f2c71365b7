// The designer's curve: Hermite segments between keys, held flat outside them.
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Each row builds one curve, samples it at one time and compares the result within 1e-5. The rows
// cover an empty curve (0), a single key (its value everywhere), times outside the keys, points
// between them, and infinite or NaN times, where NaN must give the first key's value.
TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEndsOutsideTheKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float value;
    };
    // A key lists its time, value, incoming slope and outgoing slope. Slopes are per unit of time,
    // so they are multiplied by the segment's length: from {0, 0, 0, 1} to {2, 0, 0, 0} the middle
    // is 0.125 * 1 * 2 = 0.25. An infinite outgoing slope makes a step, which holds the left key's
    // 3 right up to the next key.
    const Case cases[] = {
        {"no key", AnimationCurve(), 0.3f, 0},
        {"one key, before", AnimationCurve{{2, 7}}, -5, 7},
        {"one key, after", AnimationCurve{{2, 7}}, 9, 7},
        {"before the first key", AnimationCurve::Linear(1, 2, 3, 6), -10, 2},
        {"after the last key", AnimationCurve::Linear(1, 2, 3, 6), 10, 6},
        {"on the first key", AnimationCurve::Linear(1, 2, 3, 6), 1, 2},
        {"on the last key", AnimationCurve::Linear(1, 2, 3, 6), 3, 6},
        {"linear, a quarter in", AnimationCurve::Linear(1, 2, 3, 6), 1.5f, 3},
        {"ease, half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease over a longer span", AnimationCurve::EaseInOut(0, 0, 4, 2), 1, 0.3125f},
        // h00 0.5, h10 0.125, h01 0.5, h11 -0.125 at the middle.
        {"outgoing slope", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
        {"incoming slope", AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}}, 0.5f, 0.25f},
        {"slopes scale with the span", AnimationCurve{{0, 0, 0, 1}, {2, 0, 0, 0}}, 1, 0.25f},
        {"stepped key", AnimationCurve{{0, 3, 0, inf}, {1, 5, 0, 0}}, 0.9f, 3},
        {"second segment", AnimationCurve{{0, 0}, {1, 1, 1, 1}, {2, 3, 2, 0}}, 1.5f,
         0.5f * 1 + 0.125f * 1 + 0.5f * 3 - 0.125f * 2},
        {"constant", AnimationCurve::Constant(0, 1, 0.7f), 0.4f, 0.7f},
        // Times no arithmetic should have made, but a bad input can: read safely, as an end.
        {"infinitely late", AnimationCurve::Linear(1, 2, 3, 6), inf, 6},
        {"infinitely early", AnimationCurve::Linear(1, 2, 3, 6), -inf, 2},
        {"no time at all", AnimationCurve::Linear(1, 2, 3, 6), nan, 2},
        {"no time, three keys", AnimationCurve{{0, 4}, {1, 1, 1, 1}, {2, 3, 2, 0}}, nan, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurveTest, KeysStaySortedWithOnePerTime) {
    AnimationCurve curve;
    // AddKey returns the index the key landed at, not a running count: time 0 goes in front of
    // time 2, and time 1 then lands between them at index 1.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);  // refused: the curve keeps its key
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 5),
              -1);  // no place in the order
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    // RemoveKey takes an index, not a time; with three keys, 7 and -1 are out of range and must
    // change nothing.
    curve.RemoveKey(7);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.length(), 3);
    // Index 2 is the key at time 2 with value 20, so the key (1, 10) becomes the last.
    curve.RemoveKey(2);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 10);  // held at the new last key
}

}  // namespace
}  // namespace engine
