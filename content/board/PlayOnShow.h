#pragma once
// Plays the particle effects of its object (and of the object's children) every time the object
// becomes active, and so every time a hidden parent is shown again. An effect's own play-on-
// awake starts it only at its first showing, and hiding an effect stops and clears it: a looping
// effect on a part that comes and goes (a cell's fire) needs this to burn at each showing.
// Add it after the object's ParticleSystem, so that the effect has joined the renderer first.
#include "engine/core/Component.h"

namespace content {

class PlayOnShow : public engine::Component {
  protected:
    void OnEnable() override;
};

}  // namespace content
