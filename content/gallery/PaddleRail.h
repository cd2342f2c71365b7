#pragma once
// Keeps the slide stage's paddle on its rail: level and in its row whatever strikes it, and
// within `_halfRange` of the lane's middle, short of the walls by more than a puck's width, so
// that a puck between the paddle and a wall is never crushed into the wall (which would fling
// it through the wall and off the table). It corrects the velocity that the slide set in the
// same physics step, so it must come after the SlideMovement on the paddle.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {
class Rigidbody;
}

namespace content::gallery {

class PaddleRail : public engine::Component {
  public:
    engine::Ref<engine::Rigidbody> _body;
    float _halfRange = 1;  // the furthest the paddle's centre goes from x = 0

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    engine::Vector3 rest_{0};  // its height and row are those of its creation
};

}  // namespace content::gallery
