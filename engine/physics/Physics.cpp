/*
 * Forwards static calls to the physics world of the current scene, looked up afresh on each call,
 * so nothing is cached across a scene change. With no current scene, queries find nothing, setters
 * do nothing and gravity falls back to a constant.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld* World() {
    Scene* scene = Scene::CurrentOrNull();
    return scene ? &PhysicsWorld::Of(*scene) : nullptr;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* w = World();
    return w && w->Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    // The direction may have any non-zero length; the world normalises it, so maxDistance stays in
    // world units.
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsWorld* w = World();
    return w ? w->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

size_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                int layerMask) {
    PhysicsWorld* w = World();
    // An empty span gives 0, even when colliders lie along the ray.
    return w ? w->RaycastAll(ray, results, maxDistance, layerMask) : 0;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    const Vector3 d = end - start;
    const float length = glm::length(d);
    // Coinciding ends give no direction to cast along, so they report no hit.
    if (!(length > 0)) return false;
    // The segment's length is the limit: from z = 0 to z = 5, a collider starting at z = 6 is not
    // reported.
    return Raycast(Ray{start, d / length}, hit, length, layerMask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Only the current scene's world is asked, and it refuses a pair with a collider that belongs
    // to another world.
    if (PhysicsWorld* w = World()) w->IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = World();
    return w && w->GetIgnoreCollision(a, b);
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = World();
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(Vector3 gravity) {
    // Without a scene the value is dropped, not kept for the next one.
    if (PhysicsWorld* w = World()) w->SetGravity(gravity);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World()) w->SyncTransforms();
}

}  // namespace engine
