/*
 * Checks that a resetter carries a group of rigid bodies back to the local poses they were built
 * with and leaves them without velocity, even when one of the group has been destroyed. The
 * fixture supplies a ground and a helper for boxes. Each test builds a group, lets time pass so
 * that the bodies leave their poses, then calls Reset and compares. The resetter's list is matched
 * to the expected poses by index, so the order in which boxes are built matters.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "kit/motion/RigidbodyResetter.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::Quaternion;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
namespace math = engine::math;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

class RigidbodyResetterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject& ground = game.scene().CreateObject("Ground");
        // The slab is 1 thick, so its centre at -0.5 puts the top face at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
    }
    // The pose is applied after parenting and in local terms, so a test can compare localPosition
    // with the same numbers however the parent stands.
    static SceneObject& Box(SceneObject& parent, const char* name, Pose pose) {
        SceneObject& box = parent.scene().CreateObject(name, &parent.transform());
        box.transform().SetLocalPosition(pose.position);
        box.transform().SetLocalRotation(pose.rotation);
        box.AddComponent<engine::BoxCollider>();
        box.AddComponent<Rigidbody>();
        return box;
    }
    engine::testing::Harness game;
};

TEST_F(RigidbodyResetterTest, ResetAfterAFallRestoresEveryBodyAtRest) {
    const Pose poses[] = {
        {{0, 3, 0}, math::Euler(0, 20, 0)},
        {{0.3f, 5, 0.2f}, math::Euler(35, 0, 10)},
        {{1, 8, 0}, math::Euler(0, 0, 60)},
    };
    SceneObject& group = game.scene().Build("Stack", [&](SceneObject& root) {
        root.transform().SetPosition({2, 0, 1});  // local poses are kept under a moved parent
        root.transform().SetRotation(math::Euler(0, 90, 0));
        root.AddComponent<RigidbodyResetter>();
        Box(root, "A", poses[0]);
        SceneObject& b = Box(root, "B", poses[1]);
        // C hangs under B, so its pose is relative to another body that falls too. It also starts
        // with a spin, which Reset is expected to clear rather than bring back.
        Box(b, "C", poses[2]).GetComponent<Rigidbody>()->SetAngularVelocity({0, 0, 5});
        Box(root, "Off", poses[0]).SetActive(false);  // inactive: not in the group
    });
    auto& resetter = *group.GetComponent<RigidbodyResetter>();
    // A, B and C in build order; the loops below pair bodies()[i] with poses[i] and rely on it.
    ASSERT_EQ(resetter.bodies().size(), 3u);

    game.StepSeconds(2);  // they fall, topple and come to rest on the ground
    const Rigidbody& top = *resetter.bodies()[2];
    // Without a real displacement the checks after Reset would pass even if it did nothing.
    ASSERT_GT(glm::length(top.transform().localPosition() - poses[2].position), 1.0f);

    // Moving again, to see the velocities cleared.
    for (const auto& body : resetter.bodies()) {
        body->SetVelocity({1, 2, 3});
        body->SetAngularVelocity({3, 2, 1});
    }
    resetter.Reset();
    for (size_t i = 0; i < 3; ++i) {
        const Rigidbody& body = *resetter.bodies()[i];
        EXPECT_LT(glm::length(body.transform().localPosition() - poses[i].position), 1e-4f) << i;
        EXPECT_LT(math::Angle(body.transform().localRotation(), poses[i].rotation), 0.01f) << i;
        EXPECT_EQ(body.velocity(), Vector3(0)) << i;
        EXPECT_EQ(body.angularVelocity(), Vector3(0)) << i;
    }
    // The bodies themselves were carried there: one step later they have only just set off.
    game.Step();
    for (size_t i = 0; i < 3; ++i) {
        const Rigidbody& body = *resetter.bodies()[i];
        EXPECT_LT(glm::length(body.transform().localPosition() - poses[i].position), 0.05f) << i;
        // Free fall adds no turn, so a spin that had survived in the physics body would show here.
        EXPECT_LT(glm::length(body.angularVelocity()), 1e-3f) << i;
    }
}

TEST_F(RigidbodyResetterTest, ADestroyedBodyIsSkipped) {
    SceneObject& group = game.scene().Build("Pair", [&](SceneObject& root) {
        root.AddComponent<RigidbodyResetter>();
        Box(root, "A", {{0, 3, 0}, math::Identity()});
        Box(root, "B", {{3, 3, 0}, math::Identity()});
    });
    auto& resetter = *group.GetComponent<RigidbodyResetter>();
    game.scene().DestroyImmediate(group.transform().Find("A")->gameObject());
    // The entry of the destroyed body stays in the list as an empty reference, so B keeps index 1.
    EXPECT_FALSE(resetter.bodies()[0]);
    // A second of falling takes B away from its pose, which gives Reset something to restore.
    game.StepSeconds(1);
    resetter.Reset();
    ASSERT_TRUE(resetter.bodies()[1]);
    EXPECT_LT(glm::length(resetter.bodies()[1]->transform().localPosition() - Vector3(3, 3, 0)),
              1e-4f);
}

}  // namespace
