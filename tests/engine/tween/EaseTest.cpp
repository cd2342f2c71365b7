/*
 * Checks each easing curve in a table at its two ends, at three points between them and beyond
 * both ends. One loop runs the same checks for every row, so a new curve needs only a new row. The
 * same loop takes each curve's name through the lookup and back, which ties the name functions to
 * the table as well.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

// One row: a curve and its expected values at the three inner points. For InQuad these are the
// squares, such as 0.25 * 0.25 = 0.0625.
struct EaseCase {
    Ease ease;
    float at[3];  // t = 0.25, 0.5, 0.75
};

// Reference values of the standard curves (Penner's equations; back overshoot 1.70158,
// elastic period 0.3 and 0.45 for in-out).
constexpr EaseCase kCases[] = {
    {Ease::Linear, {0.250000f, 0.500000f, 0.750000f}},
    {Ease::InSine, {0.076120f, 0.292893f, 0.617317f}},
    {Ease::OutSine, {0.382683f, 0.707107f, 0.923880f}},
    {Ease::InOutSine, {0.146447f, 0.500000f, 0.853553f}},
    {Ease::InQuad, {0.062500f, 0.250000f, 0.562500f}},
    {Ease::OutQuad, {0.437500f, 0.750000f, 0.937500f}},
    {Ease::InOutQuad, {0.125000f, 0.500000f, 0.875000f}},
    {Ease::InCubic, {0.015625f, 0.125000f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875000f, 0.984375f}},
    {Ease::InOutCubic, {0.062500f, 0.500000f, 0.937500f}},
    {Ease::InQuart, {0.003906f, 0.062500f, 0.316406f}},
    {Ease::OutQuart, {0.683594f, 0.937500f, 0.996094f}},
    {Ease::InOutQuart, {0.031250f, 0.500000f, 0.968750f}},
    {Ease::InQuint, {0.000977f, 0.031250f, 0.237305f}},
    {Ease::OutQuint, {0.762695f, 0.968750f, 0.999023f}},
    {Ease::InOutQuint, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InExpo, {0.005524f, 0.031250f, 0.176777f}},
    {Ease::OutExpo, {0.823223f, 0.968750f, 0.994476f}},
    {Ease::InOutExpo, {0.015625f, 0.500000f, 0.984375f}},
    {Ease::InCirc, {0.031754f, 0.133975f, 0.338562f}},
    {Ease::OutCirc, {0.661438f, 0.866025f, 0.968246f}},
    {Ease::InOutCirc, {0.066987f, 0.500000f, 0.933013f}},
    {Ease::InElastic, {-0.005524f, -0.015625f, 0.088388f}},
    {Ease::OutElastic, {0.911612f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.011969f, 0.500000f, 0.988031f}},
    {Ease::InBack, {-0.064137f, -0.087698f, 0.182590f}},
    {Ease::OutBack, {0.817410f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.099682f, 0.500000f, 1.099682f}},
    {Ease::InBounce, {0.027344f, 0.234375f, 0.527344f}},
    {Ease::OutBounce, {0.472656f, 0.765625f, 0.972656f}},
    {Ease::InOutBounce, {0.117188f, 0.500000f, 0.882812f}},
};

TEST(EaseTest, CurvesPassTheirReferencePointsAndEndsExactly) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, not within a tolerance, so that a finished tween lands on
        // its target value without a rounding error.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
        // The table is rounded to six decimals, which accounts for up to 5e-7; the rest of the
        // tolerance is room for float arithmetic.
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at[0], 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at[1], 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.at[2], 2e-6f);
        // Progress outside 0..1 is clamped.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        // Without the clamp InQuad would give 1.5 * 1.5 = 2.25 here. Only the progress is limited,
        // not the result: InOutBack rightly reaches 1.099682 at 0.75.
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
    }
    // An unknown name gives an empty optional, so callers can tell it from a real curve.
    EXPECT_EQ(EaseFromName("NoSuchEase"), std::nullopt);
}

}  // namespace
}  // namespace engine::tween
