/*
 * Multiplies an exponential decay by a phase-shifted cosine and keeps no state between calls.
 */
#include "kit/motion/DampingOscillation.h"

#include <cmath>

namespace kit {

float DampingOscillation::Calculate(float t, float bOver2M, float omega, float fi0) {
    constexpr float kBase = 2.71828f;
    return std::pow(kBase, -t * bOver2M) * std::cos(t * omega + fi0);
}

}  // namespace kit
