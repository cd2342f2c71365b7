/*
 * Checks the math helpers and the ray test of a box against values worked out by hand. Most tests
 * walk a table of cases, each row giving the input and the expected result, and vector results go
 * through one shared comparison with a tolerance. The tests share no state. Only the damping test
 * carries values from call to call, because there the caller keeps the velocity between steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

namespace engine::math {
namespace {

// Compares axis by axis, so a failure names the component that is off. The tolerance applies to
// each axis, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAppliesZThenXThenYAndReadsBackIn0To360) {
    struct Case {
        Vector3 euler;
        Vector3 forwardAfter;  // where +Z ends up
        Vector3 readBack;
    };
    // The row 30, 45, 60 traced: the roll about z leaves +Z alone, the pitch of 30 tips it to (0,
    // -0.5, 0.866), and the yaw of 45 turns that to (0.612, -0.5, 0.612). In the last row -10, 370
    // and -5 come back as 350, 10 and 355.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 90, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},
        {{90, 0, 0}, {0, -1, 0}, {90, 0, 0}},
        {{0, 0, 45}, {0, 0, 1}, {0, 0, 45}},
        {{30, 45, 60},
         {std::sin(45 * kDeg2Rad) * std::cos(30 * kDeg2Rad), -0.5f,
          std::cos(45 * kDeg2Rad) * std::cos(30 * kDeg2Rad)},
         {30, 45, 60}},
        {{-10, 370, -5}, {}, {350, 10, 355}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quaternion q = Euler(c.euler);
        // A zero vector marks a row without a forward check, since no rotation can turn +Z into
        // zero.
        if (c.forwardAfter != Vector3(0)) ExpectNear(q * Vector3(0, 0, 1), c.forwardAfter);
        // The tolerance is wider here, 0.02 degrees: near a pitch of 90 a tiny rounding error in
        // the quaternion becomes a much larger one in the angle.
        ExpectNear(EulerAngles(q), c.readBack, 2e-2f);
    }
    // z is applied first: rolling then pitching differs from pitching then rolling.
    ExpectNear(Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST(MathTest, LookRotationAndFromTo) {
    ExpectNear(LookRotation({1, 0, 0}) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(LookRotation({0, 1, 0}) * Vector3(0, 0, 1), {0, 1, 0});  // up parallel to forward
    // A zero direction has no rotation to offer, so exactly the identity is expected.
    EXPECT_EQ(LookRotation({0, 0, 0}), Identity());
    ExpectNear(FromToRotation({0, 0, 1}, {0, 1, 0}) * Vector3(0, 0, 1), {0, 1, 0});
}

TEST(MathTest, NormalisingTinyVectorsGivesZero) {
    // The cut-off lies between these two lengths: 1e-5 still counts as zero, while 2e-5 is scaled
    // up to full length.
    EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), Vector3(0));
    ExpectNear(Normalized(Vector3(2e-5f, 0, 0)), {1, 0, 0});
}

TEST(MathTest, SmoothDampSettlesWithoutOvershootAndHonoursTheSpeedLimit) {
    // v is the damping's memory. It is passed by reference and must be kept between calls,
    // starting at zero for something at rest.
    float x = 0, v = 0;
    float maxStep = 0;
    // 300 steps of 1/60 make 5 seconds. At no more than 5 units a second the way to 10 takes at
    // least 2, which leaves time to settle.
    for (int i = 0; i < 300; ++i) {
        const float before = x;
        x = SmoothDamp(x, 10, v, 0.3f, 5.0f, 1.0f / 60);
        maxStep = std::max(maxStep, x - before);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3f);
    // The limit of 5 units a second allows about 0.083 in one step.
    EXPECT_LE(maxStep, 5.0f / 60 + 1e-4f);
    Vector3 p(0), pv(0);
    // The huge speed limit never takes effect, so this exercises the vector form with damping
    // alone.
    for (int i = 0; i < 300; ++i) p = SmoothDamp(p, Vector3(3, 0, 4), pv, 0.2f, 1e9f, 1.0f / 60);
    ExpectNear(p, {3, 0, 4});
}

TEST(MathTest, PerlinNoiseStaysIn0To1AndIsHalfOnTheLattice) {
    EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f);
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float n = PerlinNoise(i * 0.137f, i * 0.071f - 20);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // Without these two bounds a function that returns 0.5 everywhere would pass.
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

TEST(MathTest, VectorSlerpTurnsTheDirectionAndLerpsTheLength) {
    struct Case {
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    // The square root of one half, about 0.707, is each part of a unit vector halfway between x
    // and z. With the length halfway from 1 to 3, that is 2, the first row expects (1.414, 0,
    // 1.414).
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3(h, 0, h) * 2.0f},  // halfway round, halfway long
        {{1, 0, 0}, {0, 0, 3}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 3}, 1, {0, 0, 3}},
        {{1, 0, 0}, {0, 0, 3}, 2, {0, 0, 3}},      // t clamped
        {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},   // same direction
        {{0, 0, 0}, {0, 4, 0}, 0.25f, {0, 1, 0}},  // from zero: a lerp
        {{0, 1, 0}, {0, -1, 0}, 1, {0, -1, 0}},    // opposite: still arrives
    };
    for (const Case& c : cases) ExpectNear(Slerp(c.a, c.b, c.t), c.expected, 1e-4f);
    // Opposite vectors pass through a direction at right angles, at full length.
    const Vector3 half = Slerp({0, 2, 0}, {0, -2, 0}, 0.5f);
    // A plain lerp would shrink to zero length here. The right angle may point anywhere in the
    // plane across y, so only the length and y are checked.
    EXPECT_NEAR(glm::length(half), 2, 1e-4f);
    EXPECT_NEAR(half.y, 0, 1e-4f);
}

TEST(MathTest, AngleHelpers) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Unlike the remainder from fmod, the result does not go negative.
    EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
    // The value climbs from 0 to 2 and then comes back, so 3 gives 1.
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    // A range without width would divide by zero, and 0 is expected instead.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(MathTest, MoveTowardsAngleTurnsTheShorterWayAndLandsOnTheTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // From 10 to 350 the signed turn is -20, so a step of 15 ends at -5. From 350 to 10 it is +20:
    // a step of 15 gives 365, but 30 reaches the target and gives 10, not 370.
    const Case cases[] = {
        {10, 50, 15, 25},    // plain step
        {10, 350, 15, -5},   // across 0 the short way, not 325 degrees up
        {350, 10, 15, 365},  // across 360 upwards: the step is not wrapped
        {350, 10, 30, 10},   // within reach: exactly the target as given
        {0, 180, 10, 10},    // half a turn away: the positive way
        {30, 30, 5, 30},     // already there
        {100, 90, 0, 100},   // no step allowed
        {720, 10, 15, 10},   // whole turns do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.current) + " -> " +
                     ::testing::PrintToString(c.target));
        EXPECT_FLOAT_EQ(MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected);
    }
}

}  // namespace
}  // namespace engine::math

namespace engine {
namespace {

TEST(BoundsTest, TheSlabTestEntersBehindAnInsideOriginAndMissesBesideTheBox) {
    // The second vector holds half sizes: the box runs from -2 to 2 in x, -1 to 1 in y and -0.5 to
    // 0.5 in z.
    const Bounds box{{0, 0, 0}, {2, 1, 0.5f}};
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // The entry is the latest of the distances at which the ray enters each pair of planes. On the
    // diagonal, x gives -2 / 0.6 = -3.33 and y gives -1 / 0.8 = -1.25, so -1.25 wins. In the last
    // row the ray is within x from 5 to 11.67 but within y from -7.5 to -5. The spans do not
    // overlap, so it misses.
    const Case cases[] = {
        {"inside, along x: the entry lies behind", {{1, 0, 0}, {1, 0, 0}}, true, -3},
        {"inside, diagonal: y's planes come first", {{0, 0, 0}, {0.6f, 0.8f, 0}}, true, -1.25f},
        {"before the box, towards it", {{-5, 0, 0}, {1, 0, 0}}, true, 3},
        {"past the box, pointing away", {{5, 0, 0}, {1, 0, 0}}, false, 0},
        {"beside the box on a still axis", {{-5, 2, 0}, {1, 0, 0}}, false, 0},
        {"on a face plane of a still axis", {{-5, 1, 0}, {1, 0, 0}}, true, 3},
        {"crossing the slabs apart", {{-5, -5, 0}, {0.6f, -0.8f, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        // A value no row expects, so a hit that left the distance unset would fail. After a miss
        // the distance is not looked at.
        float distance = 123;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.what;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine
