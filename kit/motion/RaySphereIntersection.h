#pragma once
// A ray against a circle in the x-y plane (z is ignored), as a demonstration component with its
// own ray and circle. Placing it: put it on any object and set `_center` and `_rayOrigin` as
// offsets from the object's position (creation turns them into world positions), `_radius`
// and `_rayDirection`; a view draws the circle, the ray and the points at t1 and t2.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace kit {

class RaySphereIntersection : public engine::Component {
  public:
    float _radius = 1;
    engine::Vector3 _center{0};
    engine::Vector3 _rayOrigin{0};
    engine::Vector3 _rayDirection{0};

    // Whether the ray's line meets the circle (B^2 - 4AC >= 0; a tangent counts). t1 >= t2 are
    // the two meeting points as multiples of the direction from the origin: both negative when
    // the circle lies behind the origin, of opposite signs when the origin is inside. A
    // direction with no x-y part meets nothing. Without a meeting t1 and t2 are left as given.
    static bool DetectIntersection(const engine::Ray& ray, engine::Vector2 center, float radius,
                                   float& t1, float& t2);
    // The same for this component's own ray and circle.
    bool DetectIntersection(float& t1, float& t2) const;

  protected:
    void Awake() override;
};

}  // namespace kit
