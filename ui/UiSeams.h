#pragma once
// TODO(physui): stand-ins for engine/ui's text, slider and toggle until it lands; the HUD
// keeps Refs to these and switches to the engine types then.
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class TextSeam : public engine::Component {
public:
    void SetText(std::string text) { this->text = std::move(text); }
    std::string text;
};

class SliderSeam : public engine::Component {
public:
    float value = 0;
};

class ToggleSeam : public engine::Component {
public:
    engine::Event<bool> onValueChanged;
    bool isOn = true;
    void SetIsOn(bool on) {
        if (on == isOn) return;
        isOn = on;
        onValueChanged.Raise(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn = on; }
};
