#pragma once

namespace kit {

// A damped cosine, x(t) = e^(-t * b / 2m) * cos(t * omega + fi0), for plots and wobbles: 1 at
// t = 0 with no phase, its swings shrinking by the decay rate bOver2M per second.
class DampingOscillation {
  public:
    // `t` in seconds, `bOver2M` per second, `omega` in radians per second, `fi0` in radians.
    // The decay's base is the literal 2.71828, a hair below e.
    static float Calculate(float t, float bOver2M, float omega, float fi0);

    DampingOscillation() = delete;
};

}  // namespace kit
