#pragma once
// Puts a group of rigid bodies back where they were created: every body on this object and its
// active descendants, at its local position and rotation of creation, at rest. Placing it: on
// the root of the group (a stack of boxes, a ragdoll); call Reset from a button or a script.
// The group is fixed on creation; bodies added later are not reset, destroyed ones are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

class RigidbodyResetter : public engine::Component {
  public:
    void Reset();

    // The group, in hierarchy order (parents first), with the poses Reset restores.
    const std::vector<engine::Ref<engine::Rigidbody>>& bodies() const { return _bodies; }

  protected:
    void Awake() override;

  private:
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
    std::vector<engine::Quaternion> _localRotations;
    std::vector<engine::Vector3> _localPositions;
};

}  // namespace kit
