#pragma once
// Vector comparisons with a tolerance, for the kit's tests: component by component, or by the
// distance between the two points (which prints both when it fails).
#include <gtest/gtest.h>

#include "engine/math/Types.h"

namespace kit_testing {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

inline void ExpectWithin(engine::Vector3 actual, engine::Vector3 expected, float distance = 1e-5f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, distance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace kit_testing
