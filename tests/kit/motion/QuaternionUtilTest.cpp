/*
 * Checks the quaternion helpers: conversion between angular velocity and derivative, integration,
 * the shortest difference, and damped smoothing. The smoothing tests run no frames; their fixture
 * writes the frame time into the scene clock, and the helpers read it from there. The derivative
 * or velocity passed by reference carries the motion from one call to the next, so each run starts
 * with a zeroed one and hands the same variable back in.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "kit/motion/QuaternionUtil.h"
#include "tests/kit/VectorExpect.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
namespace math = engine::math;

// Same rotation (q and -q are one rotation) within `degrees`.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 0.05f) {
    const float angle = math::Angle(a, b);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

TEST(QuaternionUtil, DerivativeAndAngularVelocityConvertBothWays) {
    struct Row {
        Quaternion rotation;
        Vector3 angularVelocity;
    };
    const Row rows[] = {
        {math::Identity(), {0, 1.5f, 0}},
        {math::Euler(30, 0, 0), {2, 0, -1}},
        {math::Euler(10, 200, 75), {-0.3f, 4, 0.7f}},
    };
    for (const Row& row : rows) {
        // The result goes straight back through DerivToAngVel, so both directions must agree on
        // scale, sign and the frame of the axis.
        const Quaternion deriv = QuaternionUtil::AngVelToDeriv(row.rotation, row.angularVelocity);
        // A rotation's derivative is orthogonal to it: unit length is kept to first order.
        EXPECT_NEAR(glm::dot(deriv, row.rotation), 0, 1e-6f);
        kit_testing::ExpectNear(QuaternionUtil::DerivToAngVel(row.rotation, deriv),
                                row.angularVelocity, 1e-5f);
    }
}

TEST(QuaternionUtil, IntegratingAnAngularVelocityTurnsAboutItsAxis) {
    // A quarter turn a second about world up, from a tilted start, in small steps.
    const Quaternion start = math::Euler(20, 0, 0);
    Quaternion q = start;
    const Vector3 omega(0, math::kPi / 2, 0);
    // A thousand steps of 0.001 s make one second, hence 90 degrees. Adding the derivative without
    // normalising would lengthen q by about 3e-7 a step, 3e-4 in all, which the length check would
    // catch.
    for (int i = 0; i < 1000; ++i) q = QuaternionUtil::IntegrateRotation(q, omega, 0.001f);
    EXPECT_NEAR(glm::length(q), 1, 1e-6f);
    // The turn multiplies from the left because the axis is the world's up; on the right it would
    // turn about the tilted object's own up.
    EXPECT_TRUE(SameRotation(q, math::AngleAxis(90, {0, 1, 0}) * start));
    // Without time nothing turns.
    EXPECT_TRUE(SameRotation(QuaternionUtil::IntegrateRotation(start, omega, 0), start, 0));
}

TEST(QuaternionUtil, ShortestRotationTurnsFromIntoToTheShortWay) {
    const Quaternion from = math::Euler(0, 10, 0);
    const Quaternion to = math::Euler(0, 40, 0);
    for (Quaternion f : {from, -from}) {  // either sign of `from` is the same orientation
        const Quaternion delta = QuaternionUtil::ShortestRotation(to, f);
        // A non-negative w means a turn of at most 180 degrees. Here w is cos(15°), about 0.966;
        // with -from the plain product gives -0.966, the 330-degree way round, so the sign has to
        // be flipped.
        EXPECT_GE(delta.w, 0);
        EXPECT_NEAR(math::Angle(math::Identity(), delta), 30, 0.01f);
        EXPECT_TRUE(SameRotation(delta * from, to));
    }
}

class QuaternionSmoothing : public ::testing::Test {
  protected:
    // Set by hand because no frame is stepped; without it the smoothing would depend on whatever
    // the clock held.
    void SetUp() override { game.scene().clock().deltaTime = 1.0f / 60.0f; }
    engine::testing::Harness game;
};

TEST_F(QuaternionSmoothing, SmoothDampReachesTheTargetOfEitherSign) {
    const Quaternion target = math::Euler(0, 120, 30);
    // Both signs name one orientation, but smoothing the components towards -target would take the
    // long way unless the sign is matched to q first.
    for (Quaternion goal : {target, -target}) {
        Quaternion q = math::Identity();
        Vector4 deriv(0);
        float previousAngle = math::Angle(q, target);
        for (int i = 0; i < 30; ++i) {
            q = QuaternionUtil::SmoothDamp(q, goal, deriv, 0.2f);
            const float angle = math::Angle(q, target);
            EXPECT_LE(angle, previousAngle + 1e-3f) << "frame " << i;  // never turns away
            previousAngle = angle;
        }
        for (int i = 0; i < 300; ++i) q = QuaternionUtil::SmoothDamp(q, goal, deriv, 0.2f);
        EXPECT_NEAR(glm::length(q), 1, 1e-5f);
        EXPECT_TRUE(SameRotation(q, target, 0.1f));
        // The derivative must die away with the motion, or the next call would carry the rotation
        // past its target.
        EXPECT_LT(glm::length(deriv), 1e-2f);
    }
}

TEST_F(QuaternionSmoothing, SmoothDampLeavesTheDerivativeOfTheStepTaken) {
    const Quaternion start = math::Identity();
    Vector4 deriv(0);
    const Quaternion next = QuaternionUtil::SmoothDamp(start, math::Euler(0, 90, 0), deriv, 0.3f);
    const float dt = engine::Time::deltaTime();
    // The components are subtracted one by one because the derivative has to describe the rotation
    // actually returned, not an intermediate value.
    const Vector4 step(next.x - start.x, next.y - start.y, next.z - start.z, next.w - start.w);
    EXPECT_NEAR(glm::length(deriv - step / dt), 0, 1e-4f);
    EXPECT_GT(glm::length(deriv), 0);
}

TEST_F(QuaternionSmoothing, APausedFrameKeepsTheRotationAndItsDerivative) {
    Vector4 deriv(0.1f, 0.2f, 0.3f, 0.4f);
    // A zero frame time cannot serve as a divisor, so the call must hand back its input exactly
    // and leave the derivative for the next running frame.
    game.scene().clock().deltaTime = 0;
    const Quaternion start = math::Euler(0, 45, 0);
    const Quaternion q = QuaternionUtil::SmoothDamp(start, math::Identity(), deriv, 0.3f);
    EXPECT_EQ(q, start);
    EXPECT_EQ(deriv, Vector4(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(QuaternionSmoothing, EulerSmoothingGoesTheShorterWayRound) {
    struct Row {
        float from, to;
        float direction;  // sign of the first step
    };
    const Row rows[] = {
        {350, 10, +1},  // up through 360, not down by 340
        {10, 350, -1},  // down through 0
        {90, 260, +1},  // 170 the short way up
        {90, 280, -1},  // 170 the short way down
    };
    for (const Row& row : rows) {
        Vector3 velocity(0);
        const Vector3 first =
            QuaternionUtil::SmoothDampEuler({row.from, 0, 0}, {row.to, 0, 0}, velocity, 0.1f);
        // The raw angle is compared, so going from 350 to 10 must first rise above 350 instead of
        // jumping to a wrapped value.
        EXPECT_EQ(math::Sign(first.x - row.from), row.direction) << row.from << " to " << row.to;
        Vector3 angles = first;
        for (int i = 0; i < 300; ++i)
            angles = QuaternionUtil::SmoothDampEuler(angles, {row.to, 0, 0}, velocity, 0.1f);
        // Angles are compared modulo a full turn: the first row may settle at 370, which is the
        // same as 10.
        EXPECT_NEAR(math::DeltaAngle(angles.x, row.to), 0, 0.01f) << row.from << " to " << row.to;
    }
}

TEST_F(QuaternionSmoothing, QuaternionSmoothingThroughEulerAnglesReachesTheTarget) {
    // Yaw goes from 15 to 340, which is 35 degrees down through zero, so this run also crosses the
    // wrap.
    const Quaternion target = math::Euler(20, 340, 5);
    Quaternion q = math::Euler(0, 15, 0);
    Vector3 velocity(0);
    for (int i = 0; i < 300; ++i)
        q = QuaternionUtil::SmoothDampQuaternion(q, target, velocity, 0.15f);
    EXPECT_TRUE(SameRotation(q, target, 0.1f));
}

}  // namespace
