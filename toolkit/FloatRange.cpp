/*
 * Draws a value between the range's two ends with the engine's generator.
 */
#include "toolkit/FloatRange.h"

#include "engine/core/Random.h"

float FloatRange::RandomValueInRange() const {
    return engine::Random::Range(min, max);
}
