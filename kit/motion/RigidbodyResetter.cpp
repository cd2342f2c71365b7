/*
 * Awake fills three parallel lists, one entry per body, and Reset reads them by the same index. A
 * destroyed body keeps its entry, so the others stay matched to their poses.
 */
#include "kit/motion/RigidbodyResetter.h"

#include "engine/core/Transform.h"

namespace kit {

void RigidbodyResetter::Awake() {
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) {
        _bodies.emplace_back(body);
        _localRotations.push_back(body->transform().localRotation());
        _localPositions.push_back(body->transform().localPosition());
    }
}

void RigidbodyResetter::Reset() {
    for (size_t i = 0; i < _bodies.size(); ++i) {
        engine::Rigidbody* body = _bodies[i].get();
        if (!body) continue;
        // Without this the body would carry its old motion on from the restored pose.
        body->SetVelocity(engine::Vector3(0));
        body->SetAngularVelocity(engine::Vector3(0));
        body->transform().SetLocalPosition(_localPositions[i]);
        body->transform().SetLocalRotation(_localRotations[i]);
    }
}

}  // namespace kit
