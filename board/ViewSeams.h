#pragma once
// TODO(render): stand-ins for the renderer's particle effect, animator and world text until
// engine/render lands; the views keep Refs to these and switch to the engine types then.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class ParticleEffectSeam : public engine::Component {
  public:
    void Play() { ++plays; }
    int plays = 0;
};

class AnimatorSeam : public engine::Component {
  public:
    void SetTrigger(std::string_view name) {
        lastTrigger = name;
        ++triggers;
    }
    std::string lastTrigger;
    int triggers = 0;
};

class WorldTextSeam : public engine::Component {
  public:
    void SetText(std::string text) { this->text = std::move(text); }
    std::string text;
};
