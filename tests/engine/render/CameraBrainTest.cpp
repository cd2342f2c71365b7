/*
 * Runs a scene with one real camera and two virtual ones, and checks which view the brain shows
 * and how it moves between them. A test changes a priority or an active flag, then steps the
 * harness, and only then reads the brain and the real camera. Blend times are counted in frames of
 * 0.1 s against a default blend of one second.
 */
#include "engine/render/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// The fight camera set-up: a default view at priority 10 and a fight view toggled 11 / 9.
class CameraBrainTest : public ::testing::Test {
  protected:
    CameraBrainTest() {
        SceneObject& main = game.scene().CreateObject("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<Camera>();
        brain = &main.AddComponent<CameraBrain>();
        brain->SetDefaultBlend({CameraBrain::BlendStyle::EaseInOut, 1.0f});
        normal = &View("Default", {0, 10, -10}, 10, 60);
        fight = &View("Fight", {0, 6, 2}, 9, 40);
    }
    // The position is set before LookAt because the aim depends on where the object stands. Both
    // views look at the same point, so a blend changes position, angle and field of view together.
    VirtualCamera& View(const char* name, Vector3 at, int priority, float fov) {
        SceneObject& o = game.scene().CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().LookAt({0, 0, 3});
        auto& v = o.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetFieldOfView(fov);
        return v;
    }
    Vector3 shown() const { return camera->transform().position(); }

    testing::Harness game{0.1f};  // 10 frames per blend second
    Camera* camera;
    CameraBrain* brain;
    VirtualCamera* normal;
    VirtualCamera* fight;
};

TEST_F(CameraBrainTest, PriorityElevenThenNineSwitchesTheViewWithABlend) {
    game.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), normal);
    EXPECT_EQ(shown(), Vector3(0, 10, -10));  // the first view is cut to
    EXPECT_FALSE(brain->isBlending());

    fight->SetPriority(11);
    // The frame that notices the new priority already counts towards the blend: five frames of 0.1
    // s give a progress of 0.5, not 0.4.
    game.Step(5);  // half way
    EXPECT_EQ(brain->activeVirtualCamera(), fight);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(brain->blendProgress(), 0.5f, 1e-4f);
    // Ease in-out is symmetric: half the time, half the way.
    EXPECT_NEAR(glm::distance(shown(), math::Lerp(Vector3(0, 10, -10), Vector3(0, 6, 2), 0.5f)), 0,
                1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 50, 1e-3f);
    game.Step(5);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(shown(), Vector3(0, 6, 2));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
    EXPECT_NEAR(math::Angle(camera->transform().rotation(), fight->transform().rotation()), 0,
                1e-2f);

    fight->SetPriority(9);
    // After 2 of 10 frames a linear blend would have covered exactly 20% of the way, so staying
    // below that proves the slow start.
    game.Step(2);
    EXPECT_EQ(brain->activeVirtualCamera(), normal);
    EXPECT_TRUE(brain->isBlending());
    const float early = glm::distance(shown(), Vector3(0, 6, 2));
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, glm::distance(Vector3(0, 10, -10), Vector3(0, 6, 2)) * 0.2f);  // eased start
    game.Step(8);
    EXPECT_EQ(shown(), Vector3(0, 10, -10));
    // Repeated calls change nothing.
    fight->SetPriority(9);
    game.Step();
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(CameraBrainTest, AnInterruptedBlendCarriesOnFromWhereItWas) {
    game.Step();
    fight->SetPriority(11);
    game.Step(5);
    const Vector3 midway = shown();
    fight->SetPriority(9);
    // The two views are about 12.6 units apart, so the midpoint is about 6.3 from either. A new
    // blend that started from the fight view itself would jump by that much and fail the 0.2
    // limit.
    game.Step();
    // One frame into the new blend: still next to where the first blend stood.
    EXPECT_LT(glm::distance(shown(), midway), 0.2f);
    game.Step(10);
    EXPECT_EQ(shown(), Vector3(0, 10, -10));
}

TEST_F(CameraBrainTest, LiveCamerasOnlyAndCutsWhenAsked) {
    brain->SetDefaultBlend({CameraBrain::BlendStyle::Cut, 1.0f});
    // This first frame lets the default view become active before the fight view outranks it.
    game.Step();
    fight->SetPriority(11);
    fight->gameObject().SetActive(false);  // not live: ignored whatever its priority
    game.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), normal);
    // The priority of 11 was kept while the object was inactive, so activating it is enough to
    // switch.
    fight->gameObject().SetActive(true);
    game.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), fight);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(shown(), Vector3(0, 6, 2));
}

TEST(CameraBrainEase, EveryStyleRunsFromZeroToOne) {
    using S = CameraBrain::BlendStyle;
    for (S s : {S::EaseInOut, S::EaseIn, S::EaseOut, S::Linear}) {
        EXPECT_FLOAT_EQ(CameraBrain::Ease(s, 0), 0);
        EXPECT_FLOAT_EQ(CameraBrain::Ease(s, 1), 1);
        EXPECT_FLOAT_EQ(CameraBrain::Ease(s, 2), 1);  // clamped
    }
    // Below the diagonal early and above it late: the curve starts slowly and also arrives slowly.
    EXPECT_LT(CameraBrain::Ease(S::EaseInOut, 0.1f), 0.1f);
    EXPECT_GT(CameraBrain::Ease(S::EaseInOut, 0.9f), 0.9f);
}

}  // namespace
}  // namespace engine
