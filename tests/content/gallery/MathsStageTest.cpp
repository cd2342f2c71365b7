// The maths stage: the trauma buttons kick the camera's shake, which drains away; and what the
// stage draws agrees with the geometry it shows, frame after frame: the probe's closest point,
// the ray's crossings of the circle, the glider on the quad.
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "kit/motion/OrientedBoundingBoxBehavior.h"
#include "kit/motion/OrientedBoundingBoxExtension.h"
#include "kit/motion/RaySphereIntersection.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {

using namespace ::kit;
namespace {

using engine::Vector3;

class MathsStageTest : public GalleryScenario {
  protected:
    MathsStageTest() { Open("maths"); }
    float Trauma() const { return At("gallery.shake.trauma").get<float>(); }
};

TEST_F(MathsStageTest, TheTraumaButtonsKickTheShakeWhichDrainsAway) {
    Do(R"({"frames": 1})");
    EXPECT_EQ(Trauma(), 0);
    EXPECT_EQ(Vec("gallery.shake.position"), Vector3(0)) << "no trauma: the rig's own pose";
    Tap("ui:AddSmallTrauma");  // 0.3, less what drains in the frame of the click
    EXPECT_NEAR(Trauma(), 0.3f - 1.5f / 60, 1e-3);
    EXPECT_GT(glm::length(Vec("gallery.shake.position")), 0) << "the camera shakes";
    Tap("ui:AddBigTrauma");
    Tap("ui:AddMiddleTrauma");
    EXPECT_LE(Trauma(), 1);
    EXPECT_GT(Trauma(), 0.9f);
    Wait(1.0);  // recovery 1.5 a second
    EXPECT_EQ(Trauma(), 0);
    EXPECT_EQ(Vec("gallery.shake.position"), Vector3(0)) << "back at the rig, unturned";
}

TEST_F(MathsStageTest, WhatIsDrawnAgreesWithTheGeometryFrameAfterFrame) {
    const auto* box = h.scene().FindObjectOfType<OrientedBoundingBoxBehavior>();
    const auto* ray = h.scene().FindObjectOfType<RaySphereIntersection>();
    ASSERT_TRUE(box && ray);
    const OrientedBoundingBox obb = box->GetOBB();
    int inside = 0, crossings = 0, clamped = 0;
    for (int sample = 0; sample < 80; ++sample) {
        Wait(0.1);
        SCOPED_TRACE(sample);
        // The probe's closest point: the probe itself inside, a point on the surface outside.
        const Vector3 probe = Vec("gallery.obb.probe"), closest = Vec("gallery.obb.closest");
        const bool contains = At("gallery.obb.contains").get<bool>();
        inside += contains;
        EXPECT_EQ(contains, OrientedBoundingBoxExtension::Contains(obb, probe));
        if (contains) {
            EXPECT_LT(glm::length(probe - closest), 2e-3f);
        } else {
            EXPECT_TRUE(OrientedBoundingBoxExtension::Contains(
                {obb.orientation, obb.center, obb.size + Vector3(4e-3f)}, closest));
        }

        // The ray crosses when its line passes within the radius of the centre; the crossings
        // lie on the circle.
        const Vector3 d = Vec("gallery.ray.direction");
        const Vector3 toCentre = ray->_center - ray->_rayOrigin;
        const float miss = std::abs(toCentre.x * d.y - toCentre.y * d.x) / glm::length(d);
        const bool crosses = At("gallery.ray.crosses").get<bool>();
        crossings += crosses;
        if (std::abs(miss - ray->_radius) > 0.01f) {
            EXPECT_EQ(crosses, miss < ray->_radius);
        }
        if (crosses) {
            for (const char* t : {"gallery.ray.t1", "gallery.ray.t2"})
                EXPECT_NEAR(glm::length(ray->_rayOrigin + d * At(t).get<float>() - ray->_center),
                            ray->_radius, 0.01f);
        }

        // The glider sits where u and v, clamped to 0..1, put it.
        const float u = At("gallery.quad.u").get<float>(), v = At("gallery.quad.v").get<float>();
        clamped += u < 0 || u > 1 || v < 0 || v > 1;
        const float cu = std::clamp(u, 0.0f, 1.0f), cv = std::clamp(v, 0.0f, 1.0f);
        std::vector<Vector3> corners;
        for (const auto& o : h.scene().FindObject("Quad")->children())
            if (o->name() == "Corner") corners.push_back(o->transform().position());
        ASSERT_EQ(corners.size(), 4u);
        const Vector3 near = corners[0] + (corners[1] - corners[0]) * cu;
        const Vector3 far = corners[3] + (corners[2] - corners[3]) * cu;
        const Vector3 expected = near + (far - near) * cv;
        EXPECT_LT(glm::length(Vec("gallery.quad.point") - expected), 2e-3f);
    }
    // The sweep shows each case.
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, 80);
    EXPECT_GT(crossings, 0);
    EXPECT_LT(crossings, 80);
    EXPECT_GT(clamped, 0);
}

}  // namespace
}  // namespace gallery_scenario
