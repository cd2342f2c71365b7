#pragma once
// What the joystick movers do to their rigid body, written once for both.
#include "engine/math/Types.h"

namespace engine {
class Rigidbody;
}

namespace kit {

class BodyMover {
  public:
    // The grounded test: a line cast from 0.9 below `position` to `groundedLength` + 0.9 below
    // it against the layers of `layerMask`. For a body 2 units tall round its origin the line
    // starts inside its own collider, which a cast from within does not report, and reaches
    // groundedLength - 0.1 below its feet.
    static bool IsGrounded(engine::Vector3 position, float groundedLength, int layerMask);
    // An instant velocity change that makes the horizontal velocity `horizontal` (its y is not
    // read) and leaves the vertical velocity as it was.
    static void SetHorizontalVelocity(engine::Rigidbody& body, engine::Vector3 horizontal);
    // The release: the body stops moving across and turning; it keeps falling unless grounded.
    static void Stop(engine::Rigidbody& body, bool grounded);

    BodyMover() = delete;
};

}  // namespace kit
