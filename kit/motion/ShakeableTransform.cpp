/*
 * Update poses the object from the current trauma and only then drains it, so a kick shows in full
 * before it starts to decay.
 */
#include "kit/motion/ShakeableTransform.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace kit {

namespace math = engine::math;

void ShakeableTransform::Awake() {
    seed = engine::Random::value();
}

void ShakeableTransform::InduceStress(float stress) {
    trauma = math::Clamp01(trauma + stress);
}

void ShakeableTransform::Update() {
    // With an exponent of 2, trauma 0.3 gives a shake of 0.09 and 0.6 gives 0.36, so small kicks
    // stay subtle.
    const float shake = std::pow(trauma, traumaExponent);
    const float t = engine::Time::time();
    engine::Vector3 offset, angles;
    for (int k = 0; k < 3; ++k) {
        const float moveNoise = math::PerlinNoise(seed + k, (t + 10.0f * (k + 1)) * frequency);
        offset[k] = shake * (2 * maximumTranslationShake[k] * moveNoise - 1);
        // Offsets 3 to 5 keep the turn's noise apart from the translation's, which uses 0 to 2.
        const float turnNoise = math::PerlinNoise(seed + 3 + k, t * frequency);
        angles[k] = shake * maximumAngularShake[k] * (2 * turnNoise - 1);
    }
    transform().SetLocalPosition(offset);
    transform().SetLocalRotation(math::Euler(angles));
    trauma = math::Clamp01(trauma - recoverySpeed * engine::Time::deltaTime());
}

}  // namespace kit
