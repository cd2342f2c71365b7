/*
 * Renders layered waveforms into sample buffers, and measures and scales their loudness. Render
 * sizes one buffer to fit all layers, and RenderLayer adds each into it: raw wave, low-pass, then
 * envelope, gain and tremolo. Phase, filter and noise state belong to one RenderLayer call, so
 * layers do not affect each other. Normalize is a separate step built on LoudestRms and Peak.
 */
#include "engine/services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// xorshift32: the same sequence on every machine, unlike std's distributions.
struct Noise {
    uint32_t state;
    // Xorshift never leaves a state of 0, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // -1 .. 1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Unit() { return 0.5f * (Next() + 1.0f); }  // 0 .. 1
};

// The correction that rounds off a jump of the waveform at phase 0 over one sample on either
// side (a polynomial band-limited step): without it the jumps of the square and the saw fold
// their upper harmonics back into the audible range as whistles, worst on fast sweeps.
float StepCorrection(float phase, float step) {
    // Just after the jump the correction runs from -1 up to 0, and just before it from 0 up to 1.
    // A square at phase 0 thus gives 1 - 1 = 0, the middle of its jump.
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0;
}

// phase in 0 .. 1; step: the phase advance per sample.
float Oscillator(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Runs from 1 at phase 0 to -1 at 0.5 and back; it has no jump, so it needs no
            // correction.
            return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Square: {
            // The phase shifted by half a cycle reaches 0 where the square falls, at 0.5. That
            // jump goes down, so its correction is subtracted.
            const float half = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
            return (phase < 0.5f ? 1.0f : -1.0f) + StepCorrection(phase, step) -
                   StepCorrection(half, step);
        }
        case Wave::Saw:
            return 2.0f * phase - 1.0f - StepCorrection(phase, step);
        case Wave::Noise:
        case Wave::Crackle:
            break;
    }
    return 0;
}

// The three parts multiply, so in a short layer the release can overlap the attack. With attack
// 0.01 and decay 0.1, the level at t = 0.11 is 1/e, about 0.37, if the release has not begun.
float Envelope(const SynthLayer& l, float t) {
    float level = l.attack > 0 && t < l.attack ? t / l.attack : 1.0f;
    if (l.decay > 0 && t > l.attack) level *= std::exp(-(t - l.attack) / l.decay);
    const float left = l.seconds - t;
    if (l.release > 0 && left < l.release) level *= std::max(0.0f, left / l.release);
    return level;
}

constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

size_t FirstSample(const SynthLayer& l) {
    return static_cast<size_t>(l.start * kRate);
}
size_t SampleCount(const SynthLayer& l) {
    return static_cast<size_t>(l.seconds * kRate);
}

void RenderLayer(const SynthLayer& l, std::vector<float>& out) {
    const float rate = kRate;
    const size_t first = FirstSample(l);
    const size_t count = SampleCount(l);
    // The logarithm makes the sweep even in musical pitch: from 440 to 880 Hz the midpoint is
    // about 622 Hz, not 660. If either pitch is not positive, the sweep is 0 and the pitch stays
    // at fromHz.
    const float sweep = l.fromHz > 0 && l.toHz > 0 ? std::log(l.toHz / l.fromHz) : 0;
    // A factor of 1 makes the filter below pass its input unchanged.
    const float smoothing = l.lowPassHz > 0 ? 1.0f - std::exp(-kTwoPi * l.lowPassHz / rate) : 1.0f;
    Noise noise(l.seed);
    float phase = 0, filtered = 0, pop = 0;
    const float popFall = std::exp(-1.0f / (0.004f * rate));  // a pop fades in about 4 ms
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float raw = 0;
        if (l.wave == Wave::Noise) {
            raw = noise.Next();
        } else if (l.wave == Wave::Crackle) {
            // The chance per sample is density / rate, so a density of 40 averages about 40 pops a
            // second, each starting at a level between 0.3 and 1.
            if (noise.Unit() < l.density / rate) pop = 0.3f + 0.7f * noise.Unit();
            raw = noise.Next() * pop;
            pop *= popFall;
        } else {
            const float step = l.fromHz * std::exp(sweep * t / l.seconds) / rate;
            raw = Oscillator(l.wave, phase, step);
            phase += step;
            // Oscillator and StepCorrection expect a phase within one cycle.
            phase -= std::floor(phase);
        }
        filtered += smoothing * (raw - filtered);
        float level = Envelope(l, t) * l.gain;
        if (l.tremoloHz > 0) level *= 0.5f + 0.5f * std::cos(kTwoPi * l.tremoloHz * t);
        out[first + i] += filtered * level;
    }
}

}  // namespace

std::vector<float> SoundSynth::Render(std::span<const SynthLayer> layers, float minSeconds) {
    size_t end = static_cast<size_t>(std::round(minSeconds * kRate));
    // Uses the same rounding helpers as RenderLayer, whose writes therefore end inside the buffer.
    for (const SynthLayer& l : layers) end = std::max(end, FirstSample(l) + SampleCount(l));
    std::vector<float> out(end, 0.0f);
    for (const SynthLayer& l : layers) RenderLayer(l, out);
    return out;
}

float SoundSynth::Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float SoundSynth::LoudestRms(std::span<const float> samples) {
    // 44100 / 20 is 2205 samples, or 50 ms; a shorter clip is measured as a whole.
    const size_t window = std::min(samples.size(), static_cast<size_t>(kSampleRate / 20));
    if (window == 0) return 0;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Dropping the sample that leaves the window keeps a running sum, so the cost does not
        // grow with the window's length.
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / static_cast<double>(window)));
}

void SoundSynth::Normalize(std::vector<float>& samples, float rms, float peak) {
    const float loudest = LoudestRms(samples);
    const float top = Peak(samples);
    // An empty or silent clip is left as it is, which also avoids dividing by zero.
    if (loudest <= 0 || top <= 0) return;
    // For a clip with RMS 0.1 and peak 0.5, targets of 0.2 and 0.8 allow gains of 2 and 1.6. The
    // smaller one wins, and the RMS ends at 0.16.
    const float gain = std::min(rms / loudest, peak / top);
    for (float& s : samples) s *= gain;
}

// These are amplitude decibels: -20 gives 0.1 and 0 gives 1.
float SoundSynth::FromDecibels(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
