#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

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
        {"plane with a hole",
         MeshBuilder().PlaneWithHoles(4, 2, {{-1, -0.5f, 2, 1}}).Build(),
         {4, 0, 2}},
        {"rim", MeshBuilder().Rim({2, 1, 3}, {1.5f, 2.5f}).Build(), {2, 1, 3}},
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

// What a mesh's triangles cover of the y = `height` plane: their area, and whether one reaches
// into `hole` (a triangle's centre inside it).
struct Cover {
    float area = 0;
    bool intoHole = false;
};
Cover CoverAt(const Mesh& mesh, float height, const Rect& hole) {
    Cover cover;
    const auto& v = mesh.vertices();
    const auto& ids = mesh.indices();
    for (size_t t = 0; t + 2 < ids.size(); t += 3) {
        const Vector3 a = v[ids[t]].position, b = v[ids[t + 1]].position,
                      c = v[ids[t + 2]].position;
        if (std::abs(a.y - height) > 1e-5f || std::abs(b.y - height) > 1e-5f ||
            std::abs(c.y - height) > 1e-5f)
            continue;
        cover.area += glm::length(glm::cross(b - a, c - a)) * 0.5f;
        const Vector3 centre = (a + b + c) / 3.0f;
        cover.intoHole = cover.intoHole || hole.Contains({centre.x, centre.z});
    }
    return cover;
}

// A seam where one cell's corner lies inside another's side (a T-junction) can open a crack of
// background pixels once the rasteriser rounds both: every side of every triangle is either a
// whole side of one other triangle or on the outline (the plane's or a hole's).
void ExpectNoCrack(const Mesh& mesh, const std::vector<Rect>& outlines, const char* name) {
    std::map<std::pair<uint32_t, uint32_t>, int> sides;
    const auto& ids = mesh.indices();
    for (size_t t = 0; t + 2 < ids.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = ids[t + k], b = ids[t + (k + 1) % 3];
            ++sides[{std::min(a, b), std::max(a, b)}];
        }
    const auto onOutline = [&](Vector3 p, Vector3 q) {
        for (const Rect& r : outlines)
            for (float x : {r.x, r.x + r.width})
                if (p.x == x && q.x == x) return true;
        for (const Rect& r : outlines)
            for (float z : {r.y, r.y + r.height})
                if (p.z == z && q.z == z) return true;
        return false;
    };
    for (const auto& [side, count] : sides) {
        EXPECT_LE(count, 2) << name;
        const Vector3 p = mesh.vertices()[side.first].position;
        const Vector3 q = mesh.vertices()[side.second].position;
        if (count == 1) {
            EXPECT_TRUE(onOutline(p, q)) << name << " side " << p.x << "," << p.z;
        }
    }
}

TEST(MeshBuilderTest, APlaneWithHolesCoversAllButTheHolesWithoutACrack) {
    struct Case {
        const char* name;
        std::vector<Rect> holes;
        float holeArea;  // of the holes' union inside the plane
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"inside", {{-1, -0.5f, 2, 1}}, 2},
        {"two apart", {{-1.8f, -0.8f, 1, 1}, {0.5f, 0, 1, 0.5f}}, 1.5f},
        {"across the plane", {{-10, -0.25f, 20, 0.5f}}, 2},
        {"past a corner", {{1.5f, 0.5f, 2, 2}}, 0.25f},
        {"overlapping", {{-1, -0.5f, 1.5f, 1}, {0, -0.5f, 1, 1}}, 2},
    };
    for (const Case& c : cases) {
        const MeshPtr mesh = MeshBuilder().PlaneWithHoles(4, 2, c.holes).Build();
        const Cover cover = CoverAt(*mesh, 0, {1e9f, 1e9f, 0, 0});
        EXPECT_NEAR(cover.area, 8 - c.holeArea, 1e-4f) << c.name;
        for (const Rect& hole : c.holes) EXPECT_FALSE(CoverAt(*mesh, 0, hole).intoHole) << c.name;
        std::vector<Rect> outlines = c.holes;
        outlines.push_back({-2, -1, 4, 2});
        ExpectNoCrack(*mesh, outlines, c.name);
    }
}

// The border keeps the box's sides and outer top corners, so that it looks like the box
// wherever the opening is covered, and leaves out the opening and the bottom.
TEST(MeshBuilderTest, ARimIsTheBoxWithoutItsBottomAndTheOpeningInItsTop) {
    const Vector3 size{2, 1, 3};
    const MeshPtr rim = MeshBuilder().Rim(size, {1.5f, 2.5f}).Build();
    const MeshPtr box = MeshBuilder().Box(size).Build();
    const Rect opening{-0.75f, -1.25f, 1.5f, 2.5f};
    const Cover top = CoverAt(*rim, 0.5f, opening);
    EXPECT_NEAR(top.area, 2 * 3 - 1.5f * 2.5f, 1e-4f);
    EXPECT_FALSE(top.intoHole);
    EXPECT_NEAR(CoverAt(*rim, -0.5f, {}).area, 0, 1e-6f);
    ExpectNoCrack(*rim, {{-1, -1.5f, 2, 3}, opening}, "rim top");
    // Each side of the box is in the rim, vertex for vertex.
    for (const MeshVertex& b : box->vertices()) {
        if (b.normal.y != 0) continue;
        const bool found = std::any_of(
            rim->vertices().begin(), rim->vertices().end(),
            [&](const MeshVertex& r) { return r.position == b.position && r.normal == b.normal; });
        EXPECT_TRUE(found) << b.position.x << "," << b.position.y << "," << b.position.z;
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
        MeshBuilder().PlaneWithHoles(4, 2, {{-1, -0.5f, 2, 1}, {1.5f, -2, 3, 1}}).Build(),
        MeshBuilder().Rim({2, 1, 3}, {1.5f, 2.5f}).Build(),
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
