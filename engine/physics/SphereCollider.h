#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Scaled by the largest of the object's three scale factors: a sphere stays a sphere.
class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 absScale) const override;
    bool IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray, float maxDistance,
                      float& distance, Vector3& normal) const override;
    Vector3 LocalHalfExtents() const override { return Vector3(radius_); }

  private:
    float ScaledRadius() const;
    float radius_ = 0.5f;
};

}  // namespace engine
