#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical ends along one local axis. `height` is the full length,
// ends included; a height below twice the radius makes it a sphere. The scale along the axis
// scales the height, the larger of the other two the radius.
class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Axis direction() const { return direction_; }
    void SetDirection(Axis axis);

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 absScale) const override;
    bool IntersectRay(Vector3 centre, Quaternion rotation, const Ray& ray, float maxDistance,
                      float& distance, Vector3& normal) const override;
    Vector3 LocalHalfExtents() const override;

  private:
    float ScaledRadius() const;
    float ScaledHalfSegment() const;  // half the distance between the two end centres

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
