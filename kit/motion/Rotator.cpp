/*
 * Scales each turn by the frame time, so the spin rate does not depend on the frame rate.
 */
#include "kit/motion/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kit {

void Rotator::Update() {
    const float degrees = -(_rotationAnglePerSecond * speedFactor * engine::Time::deltaTime());
    transform().Rotate(_axis, degrees, engine::Space::Self);
}

}  // namespace kit
