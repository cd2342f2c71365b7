// The wire box of an oriented bounding box: drawn only while the behaviour's _drawGizmos is on,
// its twelve bars run along the box's edges from corner to corner, they follow a rebuilt box,
// and the maths stage's button switches it.
#include "content/gallery/BoxGizmo.h"

#include <bit>
#include <set>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "kit/motion/OrientedBoundingBoxExtension.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using content::gallery::BoxGizmo;
using engine::Vector3;

class BoxGizmoTest : public ::testing::Test {
  protected:
    BoxGizmoTest() {
        h.scene().Build("Box", [&](engine::SceneObject& o) {
            o.transform().SetPosition({1, 2, 3});
            o.transform().SetRotation(engine::math::Euler(20, 30, 35));
            o.transform().SetLocalScale({1.5f, 0.9f, 0.6f});
            box = &o.AddComponent<kit::OrientedBoundingBoxBehavior>();
            box->_orientationFromGO = box->_centerFromGO = box->_sizeFromGO = true;
        });
        // Built after the box, because the lambda copies the box pointer, which is null until the
        // first Build has run.
        h.scene().Build("Gizmo", [&](engine::SceneObject& o) {
            gizmo = &o.AddComponent<BoxGizmo>();
            gizmo->_box = box;
        });
    }
    // Each bar's two ends: its origin and the point its length away along its forward axis.
    void ExpectAlongTheEdges() {
        // Read afresh on each call, so the bars are compared with the box as it stands now, not as
        // it was before a move.
        const kit::OrientedBoundingBox obb = box->GetOBB();
        std::set<std::pair<int, int>> edges;
        const auto corner = [&](Vector3 p) {
            int bits = 0;
            for (int k = 0; k < 3; ++k) {
                // The offset from the centre along axis k, in half-sizes: -1 on one face, 1 on the
                // opposite one, whatever the box's turn. Each size must be non-zero.
                const float s = glm::dot(p - obb.center, obb.Axis(k)) / (obb.size[k] / 2);
                EXPECT_NEAR(std::abs(s), 1, 1e-3f) << "a corner lies on a face on every axis";
                // One bit per axis numbers the corners 0 to 7: signs (+, -, +) give 1 + 4 = 5.
                if (s > 0) bits |= 1 << k;
            }
            return bits;
        };
        for (const auto& bar : gizmo->edges()) {
            ASSERT_TRUE(bar);
            const engine::Transform& t = bar->transform();
            const int a = corner(t.position());
            const int b = corner(t.position() + t.forward() * t.localScale().z);
            // Neighbouring corners differ along one axis, so in one bit: 5 ^ 4 = 1 passes, while a
            // face diagonal such as 5 ^ 6 = 3 has two bits and fails.
            EXPECT_EQ(std::popcount(static_cast<unsigned>(a ^ b)), 1)
                << "an edge joins neighbouring corners";
            // The smaller corner goes first, so a bar counts as the same edge whichever way it
            // points.
            edges.insert({std::min(a, b), std::max(a, b)});
        }
        // Eight corners with three neighbours each, halved, make 12 pairs; two bars on one edge
        // would leave fewer.
        EXPECT_EQ(edges.size(), 12u) << "every edge once";
    }

    engine::testing::Harness h;
    kit::OrientedBoundingBoxBehavior* box = nullptr;
    BoxGizmo* gizmo = nullptr;
};

TEST_F(BoxGizmoTest, DrawnAlongTheEdgesOnlyWhileTheBehaviourAsksForIt) {
    h.Step();
    EXPECT_FALSE(gizmo->IsDrawn()) << "_drawGizmos is off by default";
    box->_drawGizmos = true;
    h.Step();
    ASSERT_TRUE(gizmo->IsDrawn());
    ExpectAlongTheEdges();

    box->transform().SetPosition({-2, 0, 5});
    box->transform().SetRotation(engine::math::Euler(0, 80, 10));
    // Called after both transform changes and before the step, so that the gizmo's next frame
    // meets the new pose.
    box->OnValidate();
    h.Step();
    ExpectAlongTheEdges();

    box->_drawGizmos = false;
    h.Step();
    EXPECT_FALSE(gizmo->IsDrawn());
}

using MathsGizmoTest = GalleryScenario;

TEST_F(MathsGizmoTest, TheMathsStageDrawsTheTurnedBoxAndItsButtonSwitchesIt) {
    Open("maths");
    Do(R"({"frames": 1})");
    // Already on when the stage opens, so the first tap turns it off and the second on again.
    EXPECT_EQ(At("gallery.obb.gizmo"), true);
    Tap("ui:DrawGizmos");
    EXPECT_EQ(At("gallery.obb.gizmo"), false);
    Tap("ui:DrawGizmos");
    EXPECT_EQ(At("gallery.obb.gizmo"), true);
}

}  // namespace
}  // namespace gallery_scenario
