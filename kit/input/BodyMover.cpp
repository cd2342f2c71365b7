/*
 * Stateless helpers that probe for ground below a point and change a rigid body's motion while
 * sparing its vertical velocity where needed.
 */
#include "kit/input/BodyMover.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace kit {

using engine::Vector3;

namespace {
constexpr float kProbeStart = 0.9f;
const Vector3 kDown(0, -1, 0);
}  // namespace

bool BodyMover::IsGrounded(Vector3 position, float groundedLength, int layerMask) {
    return engine::Physics::Linecast(position + kDown * kProbeStart,
                                     position + kDown * (groundedLength + kProbeStart), layerMask);
}

void BodyMover::SetHorizontalVelocity(engine::Rigidbody& body, Vector3 horizontal) {
    const Vector3 v = body.velocity();
    // Adds only the difference: a body moving at x 2 that should move at 5 gets 3.
    body.AddForce({horizontal.x - v.x, 0, horizontal.z - v.z}, engine::ForceMode::VelocityChange);
}

void BodyMover::Stop(engine::Rigidbody& body, bool grounded) {
    body.SetVelocity({0, grounded ? 0 : body.velocity().y, 0});
    body.SetAngularVelocity(Vector3(0));
}

}  // namespace kit
