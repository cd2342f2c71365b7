/*
 * Drops balls onto a small level and tells from their resting heights whether IgnoreColliders let
 * them pass. Build lays out the tree and fills the two groups; the tests then run two seconds of
 * physics and read the heights. The second test also asks Physics directly whether a pair is
 * ignored.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/motion/IgnoreColliders.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using engine::SceneObject;
using engine::Vector3;

// A level as a designer lays it out: one tree with a floor, a shelf above it, a ball over the
// shelf and a second ball over the floor beside it, and IgnoreColliders on the root.
struct Level {
    SceneObject* root = nullptr;
    SceneObject* ghost = nullptr;  // the ball of group A
    SceneObject* plain = nullptr;  // in no group
};

Level Build(engine::Scene& scene, bool fillA, bool fillB) {
    Level level;
    level.root = &scene.Build("Level", [&](SceneObject& root) {
        auto& ignore = root.AddComponent<IgnoreColliders>();
        auto child = [&](const char* name, Vector3 at) -> SceneObject& {
            SceneObject& o = scene.CreateObject(name, &root.transform());
            o.transform().SetPosition(at);
            return o;
        };
        // The floor's top lies at 0 and the shelf's at 2 + 0.1 = 2.1. Resting ball centres are
        // expected 0.5 higher: 2.6 on the shelf, 0.5 on the floor.
        SceneObject& floor = child("Floor", {0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        SceneObject& shelf = child("Shelf", {0, 2, 0});
        shelf.AddComponent<engine::BoxCollider>().SetSize({2, 0.2f, 2});
        auto ball = [&](const char* name, Vector3 at) -> SceneObject& {
            SceneObject& o = child(name, at);
            o.AddComponent<engine::Rigidbody>();
            o.AddComponent<engine::SphereCollider>();
            return o;
        };
        level.ghost = &ball("Ghost", {0, 4, 0});
        // At x = 5 this ball is well clear of the shelf, which ends at x = 1.
        level.plain = &ball("Plain", {5, 2, 0});
        // The groups must be filled inside the callback: the ignore is already in force when Build
        // returns, before a frame has run.
        if (fillA) ignore._groupA = {level.ghost->GetComponent<engine::Collider>()};
        if (fillB)
            ignore._groupB = {floor.GetComponent<engine::Collider>(),
                              shelf.GetComponent<engine::Collider>()};
    });
    return level;
}

TEST(IgnoreColliders, GroupAPassesThroughGroupBOnlyWhenBothAreFilled) {
    struct Row {
        bool fillA, fillB;
        bool passesThrough;
    };
    // An ignored pair needs a collider from each group, so one empty group leaves every collision
    // as it was.
    const Row rows[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Row& row : rows) {
        engine::testing::Harness game;
        const Level level = Build(game.scene(), row.fillA, row.fillB);
        game.StepSeconds(2);
        const float ghostY = level.ghost->transform().position().y;
        if (row.passesThrough) {
            // The floor's underside is at -1, so a height below -5 means the ball has left both
            // obstacles behind.
            EXPECT_LT(ghostY, -5) << "through shelf and floor";
        } else {
            EXPECT_NEAR(ghostY, 2.6f, 0.05f)
                << "rests on the shelf, A " << row.fillA << " B " << row.fillB;
        }
        // The ball in no group always lands on the floor.
        EXPECT_NEAR(level.plain->transform().position().y, 0.5f, 0.05f);
    }
}

TEST(IgnoreColliders, TheIgnoreEndsWhenAColliderLeavesTheWorld) {
    engine::testing::Harness game;
    const Level level = Build(game.scene(), true, true);
    auto& ghost = *level.ghost->GetComponent<engine::Collider>();
    auto& shelf =
        *level.root->transform().Find("Shelf")->gameObject().GetComponent<engine::Collider>();
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(ghost, shelf));
    // Disabling the collider drops its ignored pairs, and enabling it again does not bring them
    // back. The component does not reapply its groups, so the ghost now lands on the shelf.
    shelf.SetEnabled(false);
    shelf.SetEnabled(true);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(ghost, shelf));
    game.StepSeconds(2);
    EXPECT_NEAR(level.ghost->transform().position().y, 2.6f, 0.05f);
}

}  // namespace
