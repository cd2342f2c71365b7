#pragma once
// Switches off collisions between two groups of colliders on creation: every collider of
// `_groupA` passes through every collider of `_groupB`, while each still collides with
// everything else (members of one group among themselves too). Placing it: anywhere in the
// scene, or on the root of a template, with both lists filled; it does nothing when either is
// empty. The ignore lasts while both colliders stay in the physics world: a collider that is
// disabled or deactivated and comes back collides again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace kit {

class IgnoreColliders : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Collider>> _groupA;
    std::vector<engine::Ref<engine::Collider>> _groupB;

  protected:
    void Awake() override;
};

}  // namespace kit
