#pragma once
// A trauma-driven shake: kicks add trauma (0..1), the shake grows with trauma to the power
// `traumaExponent`, and trauma drains at `recoverySpeed` per second. Every frame the object's
// local position and rotation are set outright from smooth noise scaled by the shake, so with
// no trauma it sits at its parent's origin, unrotated. Placing it: on a child of the object to
// shake (a camera rig's camera, a crate's model) whose parent carries the real pose; wire the
// three kicks to buttons or hits, InduceStress to anything with its own amount.
//
// The translation is shake x (2 x max x noise - 1) per axis, the maximum multiplying the noise
// before the shift: with the default maximum of 0.5 each offset lies between -shake and 0. The
// rotation is shake x max x (2 x noise - 1) degrees per axis, centred on 0.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace kit {

class ShakeableTransform : public engine::Component {
  public:
    float frequency = 25;  // how fast the noise is walked
    engine::Vector3 maximumTranslationShake{0.5f, 0.5f, 0.5f};
    engine::Vector3 maximumAngularShake{2, 2, 2};  // degrees
    float recoverySpeed = 1.5f;                    // trauma lost per second
    float traumaExponent = 2;
    float _smallTrauma = 0.3f;
    float _middleTrauma = 0.6f;
    float _bigTrauma = 1;
    float seed = 0;    // drawn from the shared random source on creation, 0..1
    float trauma = 0;  // 0..1

    void AddSmallTrauma() { InduceStress(_smallTrauma); }
    void AddMiddleTrauma() { InduceStress(_middleTrauma); }
    void AddBigTrauma() { InduceStress(_bigTrauma); }
    // Adds `stress` (negative calms) and keeps trauma within 0..1.
    void InduceStress(float stress);

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace kit
