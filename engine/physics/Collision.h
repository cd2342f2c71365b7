#pragma once
// The contact report handed to OnCollisionEnter / OnCollisionExit. It describes the *other*
// object of the pair, as seen by the receiving component. Fixed storage: sending one costs no
// allocation.
#include <cstddef>

#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point{0};
    Vector3 normal{0, 1, 0};  // from the other collider towards the receiving one
    float separation = 0;     // negative while penetrating
};

struct Collision {
    static constexpr size_t kMaxContacts = 4;

    Collider* collider = nullptr;  // the other collider
    Vector3 relativeVelocity{0};   // the other's velocity minus the receiver's
    ContactPoint contacts[kMaxContacts];
    size_t contactCount = 0;  // 0 in exit reports

    SceneObject& gameObject() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;
    const ContactPoint& GetContact(size_t index) const { return contacts[index]; }
};

}  // namespace engine
