/*
 * Walks each pair across the two lists once, on creation, and skips pairs in which either
 * reference is empty.
 */
#include "kit/motion/IgnoreColliders.h"

#include "engine/physics/PhysicsWorld.h"

namespace kit {

void IgnoreColliders::Awake() {
    if (_groupA.empty() || _groupB.empty()) return;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene());
    for (const auto& a : _groupA)
        for (const auto& b : _groupB)
            if (a && b) world.IgnoreCollision(*a, *b, true);
}

}  // namespace kit
