#pragma once
// Sound effects made from a few layers of simple parts, rendered once at start: each layer is
// an oscillator (or noise) whose pitch sweeps exponentially from one frequency to another,
// shaped by an envelope (linear attack, exponential decay, linear release at the end) and an
// optional tremolo. Rendering is deterministic: the noise comes from each layer's own seed.
//
// Loudness: Normalize scales a clip so that its loudest 50 ms has a given RMS level, then
// lowers it further if its peak would pass the ceiling. Clips normalised to one level sound
// about equally loud, whatever their length or timbre.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle };

struct SynthLayer {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds from the clip's start
    float seconds = 0.1f;   // length of the layer
    float fromHz = 440;     // pitch at the layer's start (unused by the noises)
    float toHz = 440;       // pitch at its end
    float attack = 0.004f;  // seconds of the linear rise
    float decay = 0;        // seconds for the level to fall to 1/e after the attack; 0: none
    float release = 0.01f;  // seconds of the linear fade at the end
    float gain = 1;
    float tremoloHz = 0;  // amplitude pulsing, 0: none
    float lowPassHz = 0;  // one-pole low-pass on the layer, 0: none
    float density = 40;   // Crackle: pops per second
    uint32_t seed = 1;    // noises
};

class SoundSynth {
  public:
    static constexpr int kSampleRate = 44100;

    // Mono samples from 0 to the end of the last layer (at least `minSeconds`).
    static std::vector<float> Render(std::span<const SynthLayer> layers, float minSeconds = 0);
    // See the header comment; `rms` and `peak` are linear amplitudes (1 = full scale).
    static void Normalize(std::vector<float>& samples, float rms, float peak);
    static float Peak(std::span<const float> samples);
    // The RMS level of the loudest 50 ms window.
    static float LoudestRms(std::span<const float> samples);

    static float FromDecibels(float db);
};

}  // namespace engine
