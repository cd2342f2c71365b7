#pragma once
// A collision volume that follows its scene object's transform. The object's layer is the
// collider's layer (read at every query, so SetLayer takes effect at once). Enabling and
// disabling the component, or activating the object, adds it to and takes it out of its scene's
// physics world.
//
// Without a Rigidbody on the same object the collider is static: it moves only when its
// object is moved by code, and the world follows that move before the next query or step.
// With one, it is part of that body.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    // Offset of the volume from the object's origin, in the object's local units.
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    // A trigger reports OnTriggerEnter / OnTriggerExit and pushes nothing away.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    int layer() const;

    Rigidbody* attachedRigidbody() const { return body_; }
    // World-space box around the volume, from the pose of the last synchronisation.
    Bounds bounds() const;
    // This collider alone; the ray's direction need not be unit length.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    // A Bullet shape for the volume at `absScale` (the object's lossy scale, made positive),
    // centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 absScale) const = 0;
    // Entry of a unit-direction ray into the volume placed at `centre` / `rotation` with the
    // cached scale; false when it misses, starts inside, or enters beyond `maxDistance`.
    virtual bool IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray,
                              float maxDistance, float& distance, Vector3& normal) const = 0;
    virtual Vector3 LocalHalfExtents() const = 0;  // before scaling, for bounds()
    // A size setter ran: rebuild the Bullet shape.
    void ShapeChanged();

    Vector3 scale() const { return scale_; }

  private:
    friend class PhysicsWorld;

    Vector3 WorldCentre() const;

    Vector3 center_{0};
    bool isTrigger_ = false;
    bool inWorld_ = false;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;  // set while the collider is part of a body
    int childIndex_ = -1;        // in the body's compound shape
    // Pose of the object at the last synchronisation; every query reads these.
    Vector3 position_{0};
    Quaternion rotation_{1, 0, 0, 0};
    Vector3 scale_{1};
    Matrix4 syncedMatrix_{0};  // the object's world matrix then; a difference means it moved
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> static_;  // the Bullet object of a static collider
};

}  // namespace engine
