/*
 * Checks a transform that shakes in proportion to a trauma value between 0 and 1. Kicks raise the
 * trauma, a recovery speed drains it frame by frame, and the trauma raised to an exponent scales
 * the offsets written to the local position and rotation. The tests take these stages in turn:
 * rest without trauma, adding, draining, and the range of the resulting offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/math/Math.h"
#include "kit/motion/ShakeableTransform.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Vector3;
namespace math = engine::math;

class ShakeTest : public ::testing::Test {
  protected:
    // Gives the shaken object a parent away from the origin, so that a pose written in world space
    // instead of local space would be noticed. Each call makes a separate rig in the same scene.
    ShakeableTransform& Shaker() {
        engine::SceneObject& rig = game.scene().CreateObject("Rig");
        rig.transform().SetPosition({3, 4, 5});
        engine::SceneObject& o = game.scene().Build(
            "Camera",
            [](engine::SceneObject& root) {
                root.transform().SetLocalPosition({1, 1, 1});  // overwritten by the first frame
                root.AddComponent<ShakeableTransform>();
            },
            &rig.transform());
        return *o.GetComponent<ShakeableTransform>();
    }
    engine::testing::Harness game;
};

TEST_F(ShakeTest, WithoutTraumaThePoseIsZero) {
    ShakeableTransform& shake = Shaker();
    // The seed is already within its range before the first frame has run.
    EXPECT_GE(shake.seed, 0);
    EXPECT_LE(shake.seed, 1);
    for (int i = 0; i < 30; ++i) {
        game.Step();
        EXPECT_EQ(shake.transform().localPosition(), Vector3(0));
        EXPECT_EQ(shake.transform().localRotation(), math::Identity());
    }
    EXPECT_EQ(shake.transform().position(), Vector3(3, 4, 5));  // where the parent is
}

TEST_F(ShakeTest, KicksAddTheirAmountsAndTraumaStaysWithinZeroAndOne) {
    using Kick = std::function<void(ShakeableTransform&)>;
    const Kick small = [](ShakeableTransform& s) { s.AddSmallTrauma(); };
    const Kick middle = [](ShakeableTransform& s) { s.AddMiddleTrauma(); };
    const Kick big = [](ShakeableTransform& s) { s.AddBigTrauma(); };
    const auto stress = [](float amount) {
        return Kick([amount](ShakeableTransform& s) { s.InduceStress(amount); });
    };
    struct Row {
        const char* name;
        std::vector<Kick> kicks;
        float trauma;
    };
    const Row rows[] = {
        {"small", {small}, 0.3f},
        {"middle", {middle}, 0.6f},
        {"big", {big}, 1},
        {"big then small stays at 1", {big, small}, 1},
        {"middle and small", {middle, small}, 0.9f},
        {"small four times", {small, small, small, small}, 1},
        {"stress", {stress(0.25f)}, 0.25f},
        {"calming below 0 stops at 0", {middle, stress(-2)}, 0},
    };
    for (const Row& row : rows) {
        ShakeableTransform& shake = Shaker();
        // No frame runs between the kicks and the check, so nothing has drained yet: middle and
        // small give 0.6 + 0.3 = 0.9, while four small ones would make 1.2 and stop at 1.
        for (const Kick& kick : row.kicks) kick(shake);
        EXPECT_NEAR(shake.trauma, row.trauma, 1e-6f) << row.name;
    }
}

TEST_F(ShakeTest, TraumaDrainsAtTheRecoverySpeedAndStopsAtZero) {
    struct Row {
        float start, recovery, seconds;
        float trauma;
    };
    // The expected value is start - recovery * seconds, held within 0 and 1: 0.9 - 1.5 * 0.2 =
    // 0.6, and with a speed of -1, 0.5 + 1 = 1.5 ends at 1.
    const Row rows[] = {
        {1, 1.5f, 1, 0},  // gone within a second, not below zero
        {1, 1.5f, 0.5f, 0.25f},   {0.9f, 1.5f, 0.2f, 0.6f},
        {0.3f, 0.5f, 0.4f, 0.1f}, {0.5f, -1, 1, 1},  // a negative speed builds up, to 1 at most
    };
    for (const Row& row : rows) {
        ShakeableTransform& shake = Shaker();
        game.Step();  // start
        shake.recoverySpeed = row.recovery;
        shake.trauma = row.start;
        const float before = game.time();
        // The margin avoids an extra frame from rounding, which would drain more than the row
        // allows for.
        game.StepUntil([&] { return game.time() - before >= row.seconds - 1e-4f; });
        EXPECT_NEAR(shake.trauma, row.trauma, 1e-4f) << row.start << " for " << row.seconds;
        game.scene().DestroyImmediate(shake.gameObject());
    }
}

TEST_F(ShakeTest, OffsetsLieBetweenMinusShakeAndTheShiftedMaximum) {
    // The maximum multiplies the noise before the shift by -1: with a maximum of m an offset
    // lies in shake x [-1, 2m - 1]; a maximum of 0 pins it at -shake.
    struct Row {
        float trauma, exponent;
    };
    const Row rows[] = {{1, 2}, {0.5f, 2}, {0.5f, 1}};
    for (const Row& row : rows) {
        ShakeableTransform& shake = Shaker();
        // A different maximum on each axis covers three cases of the shift: 1 gives the full
        // range, 0.25 a range wholly below zero, and 0 a fixed value.
        shake.maximumTranslationShake = {1, 0.25f, 0};
        shake.maximumAngularShake = {2, 10, 0};
        // Without recovery the trauma stays constant, so one shake strength holds for the whole
        // run.
        shake.recoverySpeed = 0;
        shake.traumaExponent = row.exponent;
        shake.trauma = row.trauma;
        // The strength that scales the offsets: a trauma of 0.5 gives 0.25 with exponent 2 and 0.5
        // with exponent 1.
        const float s = std::pow(row.trauma, row.exponent);
        // Starting from opposite extremes lets the first frame replace both bounds.
        Vector3 low(1e9f), high(-1e9f), lowAngle(1e9f), highAngle(-1e9f);
        for (int i = 0; i < 240; ++i) {
            game.Step();
            const Vector3 p = shake.transform().localPosition();
            Vector3 a = shake.transform().localEulerAngles();
            // An angle of -2 may be read back as 358, which would spoil the bounds.
            for (int k = 0; k < 3; ++k) a[k] = math::DeltaAngle(0, a[k]);  // -180..180
            low = glm::min(low, p);
            high = glm::max(high, p);
            lowAngle = glm::min(lowAngle, a);
            highAngle = glm::max(highAngle, a);
        }
        const float e = 1e-4f;
        EXPECT_GE(low.x, -s - e);
        EXPECT_LE(high.x, s + e);
        // Lower limits on the spread, here and for the y angle, catch noise that stands still,
        // which would satisfy the range checks.
        EXPECT_GT(high.x - low.x, 0.3f * s);  // it does move
        EXPECT_GE(low.y, -s - e);
        // With a maximum of 0.25 the upper end is 2 * 0.25 - 1 = -0.5 times the strength.
        EXPECT_LE(high.y, -0.5f * s + e);
        EXPECT_NEAR(low.z, -s, e);
        EXPECT_NEAR(high.z, -s, e);
        // Angles have no such shift: they swing evenly about zero, by up to the maximum times the
        // strength.
        EXPECT_GE(lowAngle.x, -2 * s - 1e-3f);
        EXPECT_LE(highAngle.x, 2 * s + 1e-3f);
        EXPECT_GT(highAngle.y - lowAngle.y, 3 * s);  // 10 degrees at most each way
        EXPECT_LE(highAngle.y, 10 * s + 1e-3f);
        EXPECT_NEAR(highAngle.z, 0, 1e-3f);
        game.scene().DestroyImmediate(shake.gameObject());
    }
}

}  // namespace
