/*
 * Checks a pickup that floats between its placed position and a point offset from it. PlacePickup
 * sets the component's fields while the object is being built, StepTo runs frames up to a given
 * time, and the tests then sample the local position. The clock runs on from case to case, so
 * sample times count from the moment a pickup is placed.
 */
#include "kit/camera/FloatingAnimation.h"

#include <gtest/gtest.h>

#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::ExpectNear;
using engine::Vector3;
using engine::tween::Ease;

class FloatingAnimationTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.05f;

    // A pickup at local (2, 1, 3) under a stand at (10, 0, 0).
    FloatingAnimation& PlacePickup(Vector3 direction, Ease ease, float amount, float duration) {
        FloatingAnimation* floating = nullptr;
        game.scene().Build("Pickup", [&](engine::SceneObject& pickup) {
            // The parent comes first, so the position set next is read in the stand's space: (2,
            // 1, 3) there is (12, 1, 3) in the world.
            pickup.transform().SetParent(&stand.transform(), false);
            pickup.transform().SetLocalPosition(start);
            floating = &pickup.AddComponent<FloatingAnimation>();
            floating->_direction = direction;
            floating->_easeType = ease;
            floating->_moveAmount = amount;
            floating->_stepDuration = duration;
        });
        return *floating;
    }
    void StepTo(float seconds) {
        while (game.time() < seconds - kStep * 0.5f) game.Step();
    }

    engine::testing::Harness game{kStep};
    // Needs the scene of `game`, so it must stay declared after it.
    engine::SceneObject& stand = camera_testing::PlaceObject(game.scene(), "Stand", {10, 0, 0});
    const Vector3 start{2, 1, 3};
};

TEST_F(FloatingAnimationTest, FloatsThereAndBackForever) {
    struct Case {
        const char* name;
        Vector3 direction;
        Ease ease;
        float amount, duration;
        struct Sample {
            float time, along;  // seconds from the first frame; fraction of the way out
        } samples[8];
    };
    // The way back retraces the curve: InCubic gives 0.5^3 = 0.125 at 0.3 s and again at 0.9 s,
    // where easing afresh would give 0.875. Late samples check for drift: 60.3 s is 50 cycles of
    // 1.2 s plus 0.3 s.
    const Case cases[] = {
        {"defaults",
         {0, 0, 1},
         Ease::InCubic,
         1,
         0.6f,
         {{0.3f, 0.125f},
          {0.6f, 1},
          {0.9f, 0.125f},
          {1.2f, 0},
          {1.5f, 0.125f},
          {1.8f, 1},
          {60.3f, 0.125f},
          {61.2f, 0}}},
        {"linear, scaled direction",
         {0, 2, 0},
         Ease::Linear,
         0.5f,
         1,
         {{0.25f, 0.25f},
          {1, 1},
          {1.5f, 0.5f},
          {2, 0},
          {2.75f, 0.75f},
          {3, 1},
          {3.5f, 0.5f},
          {40.25f, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float begun = game.time();
        FloatingAnimation& floating = PlacePickup(c.direction, c.ease, c.amount, c.duration);
        // The direction is not normalized: (0, 2, 0) * 0.5 travels a whole unit.
        const Vector3 way = c.direction * c.amount;
        for (const auto& sample : c.samples) {
            SCOPED_TRACE(sample.time);
            StepTo(begun + sample.time);
            ExpectNear(floating.transform().localPosition(), start + way * sample.along, 2e-3f);
        }
        game.scene().DestroyImmediate(floating.gameObject());
    }
}

TEST_F(FloatingAnimationTest, StopsWhereItIsWhenTheComponentGoes) {
    FloatingAnimation& floating = PlacePickup({1, 0, 0}, Ease::Linear, 1, 1);
    // Fetched while the component is alive; the object outlives it.
    engine::SceneObject& pickup = floating.gameObject();
    StepTo(0.5f);
    game.scene().Destroy(floating);
    game.Step();
    const Vector3 left = pickup.transform().localPosition();
    EXPECT_GT(left.x, 2.4f);
    // A full cycle ends at 2 s with x back at 2, so a motion still running would show.
    StepTo(2);
    ExpectNear(pickup.transform().localPosition(), left, 1e-6f);
}

}  // namespace
