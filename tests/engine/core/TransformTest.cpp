/*
 * Checks poses through a parent and child pair: composing local values into world ones, setting a
 * world position back through the parent, changing parents, and aiming at a point. The fixture's
 * parent sits at x = 10, turned 90 degrees about Y and scaled by 2, so a mistake in the order of
 * translation, rotation or scale changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    testing::Harness h;
    Transform& parent = h.scene().CreateObject("parent").transform();
    // Members are initialised in the order they are declared: the child needs the parent, and both
    // need the harness's scene.
    Transform& child = h.scene().CreateObject("child", &parent).transform();
    void SetUp() override {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(math::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({0, 0, 1});
    }
};

TEST_F(TransformTest, WorldPoseComposesThroughTheParent) {
    // +Z of a parent turned 90 degrees about Y points along +X in the world.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.right(), {0, 0, -1});
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    // A direction is only rotated and keeps its length; a vector is also scaled by 2. Neither
    // takes the parent's position.
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    parent.SetLocalPosition({0, 5, 0});
    ExpectNear(child.position(), {2, 5, 0});  // children follow a moved parent
}

TEST_F(TransformTest, TheWorldMatrixIsTranslationRotationScaleThroughTheParent) {
    struct Pose {
        Vector3 position, euler, scale;
    };
    const Pose poses[] = {
        {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
        {{-4, 0.5f, 2}, {30, -45, 10}, {2, 0.5f, 3}},
        {{0, 0, 0}, {0, 0, 90}, {-1, 1, 1}},
        {{7, -3, 0}, {180, 20, -60}, {0.25f, 4, 1}},
    };
    // The reference value, built with glm alone: scale first, then rotation, then translation.
    const auto local = [](const Transform& t) {
        return glm::translate(Matrix4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(Matrix4(1), t.localScale());
    };
    // All 16 pairs are tried, among them uneven and mirrored scales. An uneven parent scale over a
    // turned child gives a shear, which only the full matrix product reproduces.
    for (const Pose& p : poses)
        for (const Pose& c : poses) {
            parent.SetLocalPosition(p.position);
            parent.SetLocalEulerAngles(p.euler);
            parent.SetLocalScale(p.scale);
            child.SetLocalPosition(c.position);
            child.SetLocalEulerAngles(c.euler);
            child.SetLocalScale(c.scale);
            const Matrix4 expected = local(parent) * local(child);
            const Matrix4& world = child.localToWorldMatrix();
            for (int col = 0; col < 4; ++col)
                for (int row = 0; row < 4; ++row)
                    EXPECT_NEAR(world[col][row], expected[col][row], 1e-4f)
                        << "column " << col << " row " << row;
        }
}

TEST_F(TransformTest, SettingWorldPositionRespectsTheParent) {
    // The target lies 4 units along world -Z from the parent. The parent's +X points that way, and
    // its scale halves the distance, hence local x = 2.
    child.SetPosition({10, 0, -4});
    ExpectNear(child.localPosition(), {2, 0, 0});
    ExpectNear(child.position(), {10, 0, -4});
}

TEST_F(TransformTest, ReparentKeepsOrDropsTheWorldPose) {
    const Vector3 world = child.position();
    child.SetParent(nullptr, true);
    ExpectNear(child.position(), world);
    // With no parent left to supply it, the scale of 2 moves into the child's own local scale.
    ExpectNear(child.localScale(), {2, 2, 2});
    ExpectNear(child.forward(), {1, 0, 0});
    child.SetParent(&parent, false);
    ExpectNear(child.localPosition(), world);  // local values kept as they were
    ExpectNear(child.position(), parent.TransformPoint(world));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = h.scene().CreateObject("looker").transform();
    t.SetPosition({0, 0, 0});
    t.LookAt({0, 10, 10});
    ExpectNear(t.forward(), math::Normalized(Vector3(0, 1, 1)));
    // The forward direction leaves the roll open; this rules out an upside-down result.
    EXPECT_GT(t.up().y, 0);
}

}  // namespace
}  // namespace engine
