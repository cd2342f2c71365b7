#include "content/gallery/PaddleRail.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace content::gallery {

void PaddleRail::Awake() {
    rest_ = transform().position();
}

// Each velocity is the one that ends the coming step at the allowed place at most.
void PaddleRail::FixedUpdate() {
    engine::Rigidbody* body = _body.get();
    const float dt = engine::Time::fixedDeltaTime();
    if (!body || !(dt > 0)) return;
    const engine::Vector3 p = body->position();
    const float vx =
        std::clamp(body->velocity().x, (-_halfRange - p.x) / dt, (_halfRange - p.x) / dt);
    body->SetVelocity({vx, (rest_.y - p.y) / dt, (rest_.z - p.z) / dt});
}

}  // namespace content::gallery
