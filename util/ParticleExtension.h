#pragma once
#include "engine/render/ParticleSystem.h"

class ParticleExtension {
  public:
    // Detaches the effect's object from its parent, keeping it where it is, plays it, and
    // destroys that object `destroyDuration` seconds of game time later: for an effect that
    // must outlive or stay behind what it came with.
    static void PlayDetached(engine::ParticleSystem& particle, float destroyDuration = 2) {
        particle.PlayDetached(destroyDuration);
    }

    ParticleExtension() = delete;
};
