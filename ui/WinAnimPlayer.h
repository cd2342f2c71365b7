#pragma once
// The particle celebration of a won level: starts and stops the designer's effects together.
// Play and Stop are bound to scene or animation events; nothing in the game calls them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

class WinAnimPlayer : public engine::Component {
  public:
    // Three empty slots at construction; the scene fills them (or supplies another length:
    // every element is used). An empty or destroyed slot is passed over.
    std::vector<engine::Ref<engine::ParticleSystem>> _threeSources =
        std::vector<engine::Ref<engine::ParticleSystem>>(3);

    // Starts every effect in array order, each with its child effects.
    void Play();
    // Stops every effect in array order; live particles play out.
    void Stop();
};
