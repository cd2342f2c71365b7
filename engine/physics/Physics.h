#pragma once
// Queries and settings of the current scene's physics world.
//
// Ray casts see every enabled collider of an active object, triggers included, whose layer is
// in `layerMask`; a ray that starts inside a collider does not report it. They allocate
// nothing, except RaycastAll's result.
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr int kAllLayers = ~0;
    // Rays longer than this are cut to it (Bullet's broadphase needs a finite segment).
    static constexpr float kMaxRayDistance = 1e6f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider along the ray within `maxDistance`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers);
    // As RaycastAll into caller storage: the nearest results.size() hits, nearest first;
    // returns how many were written.
    static size_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                                  float maxDistance = kInfinity, int layerMask = kAllLayers);
    // The first collider on the segment from `start` to `end`.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers);
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = kAllLayers);

    // Contacts between the two colliders are skipped (they pass through each other) until
    // undone or until either leaves the world (disabled, deactivated, destroyed). Colliders of
    // a tree that is still waking up count as in the world already, so an ignore set in Awake
    // holds from the first step; colliders of inactive objects or disabled ones are refused.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    static Vector3 gravity();  // world units per second squared; (0, -9.81, 0) by default
    static void SetGravity(Vector3 gravity);
    // Brings the world up to date with transforms moved by code. Queries and steps do it
    // themselves; this is for code that reads Bullet-side state directly.
    static void SyncTransforms();
};

}  // namespace engine
