/*
 * Looks up the body once on creation, then pushes it at each physics step.
 */
#include "kit/motion/CustomGravity.h"

namespace kit {

void CustomGravity::Awake() {
    _body = GetComponent<engine::Rigidbody>();
}

void CustomGravity::FixedUpdate() {
    if (engine::Rigidbody* body = _body.get()) body->AddForce(force, forceMode);
}

}  // namespace kit
