/*
 * Casts rays at boxes, spheres and capsules placed at round coordinates and checks which collider
 * is hit, how far away and with what normal. The fixture's helper gives each box a tag, and the
 * tests identify a hit by that tag. Apart from the destruction test, no frame is stepped between a
 * change and the next ray, so moves, scaling, disabling and reactivation must reach the queries
 * immediately. One test also runs a bare Bullet world beside the engine for comparison.
 */
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
  protected:
    SceneObject& Box(const std::string& tag, Vector3 at, Vector3 size = Vector3(1)) {
        SceneObject& o = game.scene().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().SetSize(size);
        return o;
    }

    testing::Harness game;
};

// Why the colliders compute their own hits: the same unit box in a bare Bullet world, cast at
// by Bullet itself, reports a ray just inside an edge as hitting in front of the face, off
// the box (its convex cast works to the collision margin's tolerance).
TEST_F(RaycastTest, BulletsOwnTestPutsAnEdgeHitOffTheFaceWhereTheExactTestIsOnIt) {
    Box("Box", {0, 0, 0});
    // The ray runs 0.01 inside two faces of a box whose half size is 0.5, so it passes close to an
    // edge and should still meet the face at x = -0.5.
    const Ray ray{{-2, 0.49f, 0.49f}, {1, 0, 0}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 10));
    EXPECT_FLOAT_EQ(hit.point.x, -0.5f);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    btCollisionObject box;
    box.setCollisionShape(&shape);
    world.addCollisionObject(&box);
    // The end point is 10 units from the start, the same reach as the engine's ray above.
    const btVector3 from(-2, 0.49f, 0.49f), to(8, 0.49f, 0.49f);
    btCollisionWorld::ClosestRayResultCallback bullet(from, to);
    world.rayTest(from, to, bullet);
    ASSERT_TRUE(bullet.hasHit());
    EXPECT_LT(bullet.m_hitPointWorld.x(), -0.505f) << "Bullet's hit stands off the face";
    // The world keeps a plain pointer to the box, and the box is destroyed before the world
    // because it was declared later. Removing it first keeps the world's destructor from reaching
    // a dead object.
    world.removeCollisionObject(&box);
}

TEST_F(RaycastTest, HitsTheNearestOfSeveralBoxesWithinTheMaximumDistance) {
    // The nearest box is created second, so returning the first or the last one created would
    // fail.
    Box("Far", {0, 0, 15});
    Box("Near", {0, 0, 5});
    Box("Middle", {0, 0, 10});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
    EXPECT_EQ(hit.gameObject().tag(), "Near");
    // The near box is centred at 5 with a half depth of 0.5, so its face is at 4.5. The limits of
    // 4.4 and 4.6 below lie on either side of it.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
    EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);

    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast(ray, hit, 4.6f));
    EXPECT_TRUE(Physics::Raycast(ray, hit));  // no limit
}

TEST_F(RaycastTest, SkipsMaskedLayersAndCollidersOutOfTheWorld) {
    SceneObject& near = Box("Near", {0, 0, 5});
    SceneObject& middle = Box("Middle", {0, 0, 10});
    Box("Far", {0, 0, 15});
    near.SetLayer(8);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;

    // The mask has a bit for each layer to be hit; this one clears bit 8 and so passes over the
    // near box alone.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ~(1 << 8)));
    EXPECT_EQ(hit.gameObject().tag(), "Middle");

    middle.GetComponent<Collider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, ~(1 << 8)));
    EXPECT_EQ(hit.gameObject().tag(), "Far");

    near.SetActive(false);
    // No mask this time: the near box is skipped because it is inactive, and the middle one is
    // still disabled from before.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
    EXPECT_EQ(hit.gameObject().tag(), "Far");

    near.SetActive(true);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100));
    EXPECT_EQ(hit.gameObject().tag(), "Near");
}

TEST_F(RaycastTest, FollowsObjectsMovedByCodeWithoutAStep) {
    SceneObject& box = Box("Cell", {0, 0, 5});
    RaycastHit hit;
    // The box now covers x from 2.5 to 3.5, so a ray along x = 0 misses it unless the old place is
    // still in use.
    box.transform().SetPosition({3, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100));
    ASSERT_TRUE(Physics::Raycast(Ray{{3, 0, 0}, {0, 0, 1}}, hit, 100));
    EXPECT_EQ(hit.gameObject().tag(), "Cell");

    box.transform().SetLocalScale({1, 1, 4});  // now 4 deep: the front face comes nearer
    ASSERT_TRUE(Physics::Raycast(Ray{{3, 0, 0}, {0, 0, 1}}, hit, 100));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
}

TEST(RaycastShapes, ReportEveryShapeAtItsSurface) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> build;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Each distance is the ray's start distance less the shape's reach. The sphere gives 10 - 2 =
    // 8; a default capsule reaches 0.5 sideways and 1 to its ends, giving 9.5 and 9. The side ray
    // at height 0.4 meets the straight part, so its normal has no upward share.
    const Case cases[] = {
        {"sphere",
         [](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(2); },
         Ray{{0, 0, -10}, {0, 0, 1}},
         8,
         {0, 0, -1}},
        {"capsule side",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         Ray{{-10, 0.4f, 0}, {1, 0, 0}},
         9.5f,
         {-1, 0, 0}},
        {"capsule end",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         Ray{{0, 10, 0}, {0, -1, 0}},
         9,
         {0, 1, 0}},
        {"capsule along z",
         [](SceneObject& o) {
             o.AddComponent<CapsuleCollider>().SetDirection(CapsuleCollider::Axis::Z);
         },
         Ray{{0, 0, -10}, {0, 0, 1}},
         9,
         {0, 0, -1}},
        {"box turned 90 degrees",
         [](SceneObject& o) {
             // The long side is turned from x to z and reaches 2 towards the ray, giving 8;
             // without the turn the distance would be 9.5.
             o.AddComponent<BoxCollider>().SetSize({4, 1, 1});
             o.transform().SetRotation(math::Euler(0, 90, 0));
         },
         Ray{{0, 0, -10}, {0, 0, 1}},
         8,
         {0, 0, -1}},
        {"box with centre offset",
         [](SceneObject& o) {
             auto& box = o.AddComponent<BoxCollider>();
             // The offset puts the front face at 2 - 0.5 = 1.5 while the object itself stays at
             // the origin, so the hit is 11.5 away.
             box.SetCenter({0, 0, 2});
         },
         Ray{{0, 0, -10}, {0, 0, 1}},
         11.5f,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps one shape from being hit by the next case's ray.
        testing::Harness local;
        SceneObject& o = local.scene().CreateObject(c.name);
        c.build(o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit, 100));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
        EXPECT_NEAR(glm::distance(hit.point, c.ray.GetPoint(c.distance)), 0, 1e-4f);
    }
}

TEST_F(RaycastTest, RaycastAllSortsByDistanceAndLinecastStopsAtItsEnd) {
    Box("C", {0, 0, 15});
    Box("A", {0, 0, 5});
    Box("B", {0, 0, 10});
    // The faces are at 4.5, 9.5 and 14.5, so a limit of 12 leaves out C. The boxes were created
    // out of order to show that the result is sorted.
    const std::vector<RaycastHit> all = Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 12);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject().tag(), "A");
    EXPECT_EQ(all[1].gameObject().tag(), "B");

    RaycastHit two[2];
    // Three boxes lie within reach but the array holds two. The nearest two are kept, in order,
    // and the result is the number written.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray{{0, 0, 20}, {0, 0, -1}}, two, 100), 2u);
    EXPECT_EQ(two[0].gameObject().tag(), "C");
    EXPECT_EQ(two[1].gameObject().tag(), "B");

    // The segment ends at 4, short of the first face at 4.5.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.gameObject().tag(), "C");
}

TEST_F(RaycastTest, RaysStartingInsideOrWithoutDirectionFindNothing) {
    Box("Big", {0, 0, 0}, Vector3(4));
    RaycastHit hit;
    // The start is at the centre of the box, and the far wall 2 units ahead does not count as a
    // hit.
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100));
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 0}}, hit, 100));
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 1}}, hit, -1));
    EXPECT_TRUE(Physics::Raycast(Ray{{0, 0, -10}, {0, 0, 3}}, hit, 100));  // not unit length
    // The distance is in world units along the ray, 10 - 2 = 8, not in multiples of the
    // direction's length of 3.
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
}

TEST_F(RaycastTest, DestroyedCollidersLeaveTheWorld) {
    SceneObject& near = Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 15});
    game.scene().Destroy(near);
    // Destroy is given a frame to take effect, unlike DestroyImmediate; after it the ray must pass
    // through to the far box.
    game.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 100));
    EXPECT_EQ(hit.gameObject().tag(), "Far");
}

}  // namespace
}  // namespace engine
