#include <gtest/gtest.h>

#include <cmath>

#include "kit/motion/DampingOscillation.h"
#include "kit/motion/QuadraticLerp.h"

namespace {

using namespace ::kit;

using engine::Vector3;

TEST(QuadraticLerp, CornersEdgesAndClamping) {
    // A skewed, non-planar quad, so that no corner can stand in for another.
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(5, 1, 3), d(-1, 2, 2);
    struct Row {
        float u, v;
        Vector3 expected;
    };
    const Row rows[] = {
        {0, 0, a},
        {1, 0, b},
        {1, 1, c},
        {0, 1, d},
        {0.5f, 0, (a + b) * 0.5f},
        {0.5f, 1, (d + c) * 0.5f},
        {0, 0.5f, (a + d) * 0.5f},
        {0.5f, 0.5f, (a + b + c + d) * 0.25f},
        {1.5f, 0, b},  // u above 1 counts as 1
        {-2, 3, d},    // and below 0 as 0; v likewise
        {1.5f, -0.5f, b},
    };
    for (const Row& row : rows) {
        const Vector3 p = QuadraticLerp::Lerp(a, b, c, d, row.u, row.v);
        EXPECT_NEAR(glm::length(p - row.expected), 0, 1e-5f) << "u " << row.u << " v " << row.v;
    }
}

TEST(DampingOscillation, StartsAtOneAndDecaysAsADampedCosine) {
    for (float b : {0.0f, 0.5f, 3.0f})
        for (float omega : {0.0f, 2.0f, 10.0f})
            EXPECT_FLOAT_EQ(DampingOscillation::Calculate(0, b, omega, 0), 1) << b << " " << omega;

    constexpr float kPi = 3.14159265f;
    EXPECT_FLOAT_EQ(DampingOscillation::Calculate(0, 1, 2, kPi), -1);  // the phase shifts it
    // A quarter period: the cosine crosses zero whatever the decay.
    EXPECT_NEAR(DampingOscillation::Calculate(kPi / 4, 0.7f, 2, 0), 0, 1e-6f);
    // Whole periods: only the envelope is left.
    EXPECT_NEAR(DampingOscillation::Calculate(kPi, 0.5f, 2, 0), std::pow(2.71828f, -0.5f * kPi),
                1e-6f);
    // No damping: a plain cosine that never shrinks.
    EXPECT_NEAR(DampingOscillation::Calculate(10 * kPi, 0, 1, 0), 1, 1e-5f);
}

}  // namespace
