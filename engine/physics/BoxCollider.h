/*
 * A box volume stored as full edge lengths and halved wherever Bullet, the ray test or the bounds
 * need half extents.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size() const { return size_; }  // full edge lengths, local units
    void SetSize(Vector3 size);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 absScale) const override;
    bool IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray, float maxDistance,
                      float& distance, Vector3& normal) const override;
    Vector3 LocalHalfExtents() const override { return size_ * 0.5f; }

  private:
    // A unit cube until SetSize, which stores absolute values.
    Vector3 size_{1};
};

}  // namespace engine
