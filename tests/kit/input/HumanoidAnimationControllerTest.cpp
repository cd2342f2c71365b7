// The figure's animator: "Speed" from the body or from the distance moved, and the triggers.
#include "kit/input/HumanoidAnimationController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

// Frames of 0.1 s.
class HumanoidAnimationControllerTest : public ::testing::Test {
  protected:
    // The figure stands away from the origin so that a speed wrongly measured from (0, 0, 0) would
    // show in the first frame: 1.41 units in 0.1 s would read about 14. The animator sits on a
    // child and is never handed to the controller, which has to find it there; it is therefore
    // added first.
    HumanoidAnimationControllerTest() : game(0.1f) {
        scene().Build("Figure", [&](engine::SceneObject& o) {
            o.transform().SetPosition({1, 0, 1});
            engine::SceneObject& model = scene().CreateObject("Model", &o.transform());
            animator = &model.AddComponent<engine::Animator>();
            for (const char* trigger : {"Dancing", "Death", "Moving"})
                animator->SetClip(trigger, engine::AnimationClip(trigger).Position(0, {0, 0, 0}));
            figure = &o.AddComponent<HumanoidAnimationController>();
        });
    }
    engine::Scene& scene() { return game.scene(); }

    engine::testing::Harness game;
    engine::Animator* animator = nullptr;
    HumanoidAnimationController* figure = nullptr;
};

TEST_F(HumanoidAnimationControllerTest, SpeedIsTheDistanceMovedOverTheFrameTime) {
    struct Row {
        const char* name;
        Vector3 moveBy;  // before the frame
        float timeScale;
        float speed;
    };
    // The rows run in order on one figure and carry its state along. A move of (0.3, 0, 0.4) is
    // 0.5 units, so 0.5 / 0.1 = 5. While paused the frame time is 0 and gives no speed, so the
    // last value stays. The move made during the pause must be dropped: counted in, the resumed
    // row would read 1.41 instead of 1.
    const Row rows[] = {
        {"standing", {0, 0, 0}, 1, 0},
        {"0.5 units in 0.1 s", {0.3f, 0, 0.4f}, 1, 5},
        {"up counts too", {0, -0.2f, 0}, 1, 2},
        {"paused: the speed holds", {0, 0, 0}, 0, 2},
        {"moved while paused", {0.1f, 0, 0}, 0, 2},
        {"resumed: only this frame's move counts", {0, 0, 0.1f}, 1, 1},
        {"standing again", {0, 0, 0}, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Time::SetTimeScale(r.timeScale);
        figure->transform().SetPosition(figure->transform().position() + r.moveBy);
        game.Step();
        EXPECT_NEAR(figure->Speed(), r.speed, 1e-3f);
        EXPECT_NEAR(animator->GetFloat("Speed"), r.speed, 1e-3f);
        // Reads the same parameter by its id, which ties the constant to the name "Speed".
        EXPECT_NEAR(animator->GetFloat(HumanoidAnimationController::SpeedParameterId), r.speed,
                    1e-3f);
    }
}

TEST_F(HumanoidAnimationControllerTest, WithABodySpeedIsItsVelocity) {
    engine::SceneObject& o = figure->gameObject();
    o.AddComponent<engine::BoxCollider>();
    auto& body = o.AddComponent<engine::Rigidbody>();
    // Gravity would add to the fall within the frame and push the speed above the exact 5 of (3,
    // 0, -4).
    body.SetUseGravity(false);
    // Assigned by hand because the body is added after the controller was created.
    figure->_body = &body;
    body.SetVelocity({3, 0, -4});
    game.Step();
    EXPECT_NEAR(animator->GetFloat("Speed"), 5, 1e-4f);
    // Measured by distance, this jump of about 39 units in 0.1 s would read near 390.
    figure->transform().SetPosition({40, 0, 0});  // a teleport is not the body's speed
    game.Step();
    EXPECT_NEAR(animator->GetFloat("Speed"), 5, 1e-4f);
}

TEST_F(HumanoidAnimationControllerTest, PlayOperationsFireTheirTriggers) {
    using Play = void (*)(HumanoidAnimationController&);
    struct Case {
        Play play;
        const char* trigger;
    };
    const Case cases[] = {
        {[](HumanoidAnimationController& h) { h.PlayDancing(); }, "Dancing"},
        {[](HumanoidAnimationController& h) { h.PlayDeath(); }, "Death"},
        {[](HumanoidAnimationController& h) { h.PlayIdle(); }, "Moving"},
    };
    // Counts along with the animator, so a trigger that fired twice or not at all fails even when
    // the name matches. Starting from 0 also shows that creation plays nothing.
    int plays = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        c.play(*figure);
        game.Step();
        EXPECT_EQ(animator->currentTrigger(), c.trigger);
        EXPECT_EQ(animator->playCount(), ++plays);
    }
    EXPECT_EQ(HumanoidAnimationController::DeathParameterId,
              engine::Animator::StringToHash("Death"));
}

// Stands outside the fixture because that one always adds an animator. PlayDeath must do no harm
// without one, and the speed is still measured: 0.2 units from the origin in 0.1 s is 2.
TEST(HumanoidAnimationControllerAloneTest, WithoutAnAnimatorItStillMeasures) {
    engine::testing::Harness game(0.1f);
    auto& figure = game.scene().CreateObject("Figure").AddComponent<HumanoidAnimationController>();
    figure.PlayDeath();
    figure.transform().SetPosition({0, 0, 0.2f});
    game.Step();
    EXPECT_NEAR(figure.Speed(), 2, 1e-4f);
}

}  // namespace
}  // namespace kit_testing
