#include "engine/services/WebVibrationHaptics.h"

#include <emscripten/emscripten.h>

#include "engine/services/HapticPulse.h"

namespace engine {

namespace {

// The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".

// clang-format off
EM_JS(int, HasVibration, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });
// A page the player has not touched yet may not vibrate: the browser refuses, and that is all.
EM_JS(void, Vibrate, (unsigned milliseconds), { navigator.vibrate(milliseconds); });
// clang-format on

void Play(const HapticPulse& pulse) {
    if (pulse.felt() && pulse.milliseconds > 0 && WebVibrationHaptics::available())
        Vibrate(pulse.milliseconds);
}

}  // namespace

bool WebVibrationHaptics::available() {
    static const bool has = HasVibration() != 0;
    return has;
}

void WebVibrationHaptics::PlayPreset(HapticPreset preset) {
    Play(PulseFor(preset));
}

void WebVibrationHaptics::PlayTransient(float intensity, float sharpness) {
    Play(PulseFor(intensity, sharpness));
}

}  // namespace engine
