#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

TEST(MeshBuilderTest, PrimitivesHaveOutwardUnitNormalsAndTheirSize) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vector3 size;
        bool convex = true;  // outwardness is checked against the centre only for convex shapes
    };
    const Case cases[] = {
        {"box", MeshBuilder().Box({2, 1, 3}).Build(), {2, 1, 3}},
        {"sphere", MeshBuilder().Sphere(0.5f).Build(), {1, 1, 1}},
        {"cylinder", MeshBuilder().Cylinder(0.5f, 2).Build(), {1, 2, 1}},
        {"cone", MeshBuilder().Cone(1, 1).Build(), {2, 1, 2}},
        {"torus", MeshBuilder().Torus(1, 0.25f).Build(), {2.5f, 0.5f, 2.5f}, false},
        {"plane", MeshBuilder().Plane(4, 2).Build(), {4, 0, 2}},
    };
    for (const Case& c : cases) {
        const Mesh& m = *c.mesh;
        ASSERT_FALSE(m.indices().empty()) << c.name;
        EXPECT_EQ(m.indices().size() % 3, 0u) << c.name;
        for (uint32_t i : m.indices()) ASSERT_LT(i, m.vertices().size()) << c.name;
        for (const auto& v : m.vertices()) {
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
            // Outward: the normal does not point back at the centre (flat caps and faces
            // point along their axis, so a non-negative dot is the test).
            if (c.convex && c.size.y > 0) {
                EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << c.name;
            }
        }
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(m.bounds().size()[axis], c.size[axis], 0.02f) << c.name << axis;
    }
}

TEST(MeshBuilderTest, CompositesPlaceEachPartByItsMatrix) {
    const Matrix4 up = glm::translate(Matrix4(1.0f), Vector3(0, 1, 0));
    MeshPtr house = MeshBuilder().Box({1, 1, 1}).Cone(0.7f, 0.5f, 12, up).Build();
    EXPECT_NEAR(house->bounds().max().y, 1.25f, 1e-4f);
    EXPECT_NEAR(house->bounds().min().y, -0.5f, 1e-4f);
    MeshPtr twice = MeshBuilder().Append(*house).Append(*house, up).Build();
    EXPECT_EQ(twice->indices().size(), house->indices().size() * 2);
}

TEST(DrawListTest, TransparentPassIsSortedFarthestFirstAndOpaqueNearestFirstPerMesh) {
    MeshPtr quad = MeshBuilder().Quad(1, 1).Build();
    DrawList list;
    for (float z : {2.0f, 8.0f, 5.0f}) {
        DrawItem item;
        item.mesh = quad.get();
        item.model = glm::translate(Matrix4(1.0f), Vector3(0, 0, z));
        item.transparent = true;
        list.Add(item);
        item.transparent = false;
        list.Add(item);
    }
    list.Sort({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(list.transparent().size(), 3u);
    EXPECT_FLOAT_EQ(list.transparent()[0].model[3].z, 8.0f);
    EXPECT_FLOAT_EQ(list.transparent()[1].model[3].z, 5.0f);
    EXPECT_FLOAT_EQ(list.transparent()[2].model[3].z, 2.0f);
    EXPECT_FLOAT_EQ(list.opaque()[0].model[3].z, 2.0f);
    EXPECT_FLOAT_EQ(list.opaque()[1].model[3].z, 5.0f);
    EXPECT_FLOAT_EQ(list.opaque()[2].model[3].z, 8.0f);
}

// A ground plane under everything has its centre among the things standing on it but its far
// side beyond them all: drawn last, it is hidden wherever they stand instead of shaded there.
TEST(DrawListTest, AGroundUnderEverythingDrawsAfterWhatStandsOnItAndSceneryKeepsItsOwnPass) {
    MeshPtr plane = MeshBuilder().Plane(1, 1).Build();
    MeshPtr box = MeshBuilder().Box({1, 1, 1}).Build();
    DrawList list;
    DrawItem ground;
    ground.mesh = plane.get();
    ground.model = glm::scale(glm::translate(Matrix4(1.0f), Vector3(0, 0, 6)), Vector3(60, 1, 60));
    list.Add(ground);
    for (float z : {9.0f, 3.0f}) {
        DrawItem item;
        item.mesh = box.get();
        item.model = glm::translate(Matrix4(1.0f), Vector3(0, 0, z));
        list.Add(item);
        item.scenery = true;
        list.Add(item);
    }
    list.Sort({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(list.opaque().size(), 3u);
    EXPECT_FLOAT_EQ(list.opaque()[0].model[3].z, 3.0f);
    EXPECT_FLOAT_EQ(list.opaque()[1].model[3].z, 9.0f);
    EXPECT_EQ(list.opaque()[2].mesh, plane.get());
    ASSERT_EQ(list.scenery().size(), 2u);
    EXPECT_FLOAT_EQ(list.scenery()[0].model[3].z, 3.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Every triangle winds the same way seen from the side its normals face: counter-clockwise on
// screen, GL's front face, so the renderer's back-face culling leaves no holes.
TEST(MeshBuilderTest, EveryPrimitiveWindsCounterClockwiseSeenFromOutside) {
    const Matrix4 tilted = glm::rotate(Matrix4(1.0f), 0.7f, Vector3(1, 0, 0));
    const MeshPtr meshes[] = {
        MeshBuilder().Box({2, 1, 3}).Build(),
        MeshBuilder().Sphere(0.5f).Build(),
        MeshBuilder().Cylinder(0.5f, 2).Build(),
        MeshBuilder().Cone(1, 1).Build(),
        MeshBuilder().Torus(1, 0.25f).Build(),
        MeshBuilder().Plane(4, 2).Build(),
        MeshBuilder().Quad(1, 1).Build(),
        MeshBuilder().Box({1, 1, 1}, tilted).Build(),
        // A mirrored part keeps its winding.
        MeshBuilder().Box({1, 1, 1}, glm::scale(Matrix4(1.0f), Vector3(1, -1, 1))).Build(),
        MeshBuilder()
            .Append(*MeshBuilder().Cone(1, 1).Build(), glm::scale(Matrix4(1.0f), Vector3(-1, 1, 1)))
            .Build(),
    };
    int index = 0;
    for (const MeshPtr& mesh : meshes) {
        const auto& v = mesh->vertices();
        const auto& ids = mesh->indices();
        for (size_t t = 0; t + 2 < ids.size(); t += 3) {
            const Vector3 a = v[ids[t]].position, b = v[ids[t + 1]].position,
                          c = v[ids[t + 2]].position;
            const Vector3 faceNormal = glm::cross(b - a, c - a);
            if (glm::length(faceNormal) < 1e-8f) continue;  // degenerate (a pole)
            const Vector3 n = v[ids[t]].normal + v[ids[t + 1]].normal + v[ids[t + 2]].normal;
            // Left-handed: counter-clockwise seen from the normal's side means cross() points
            // away from the viewer.
            ASSERT_LT(glm::dot(faceNormal, n), 0.0f) << "mesh " << index << " triangle " << t / 3;
        }
        ++index;
    }
}

}  // namespace
}  // namespace engine
