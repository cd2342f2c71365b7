/*
 * Synthesises a clip for each recipe. Small builders make single layers, larger ones combine them
 * into whole sounds, and Recipes pairs the layers with a GameSound, a loudness and, for loops, a
 * minimum length. BuildGameSoundBank then renders each recipe, normalises the result and stores it
 * under the sound's number. The builders pass layers by value and keep no state, so a recipe can
 * be changed without touching the others.
 */
#include "content/audio/GameSoundBank.h"

#include <array>
#include <cmath>

#include "board/Cell.h"
#include "board/GameSound.h"
#include "engine/services/SoundSynth.h"

namespace content {
namespace {

using engine::SoundSynth;
using engine::SynthLayer;
using engine::Wave;
using Layers = std::vector<SynthLayer>;

// Equal-tempered pitch of a note `semitones` away from A4.
float Note(int semitones) {
    // Twelve semitones double the frequency: Note(-12) is 220 Hz, Note(0) 440 Hz and Note(3), a
    // C5, about 523 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}
// Semitones from A4, the unit Note takes, so adding or subtracting 12 shifts by an octave.
constexpr int C4 = -9, E4 = -5, G4 = -2, A4 = 0, C5 = 3, E5 = 7, G5 = 10, C6 = 15;

// The base of the other builders. Start and end pitch are equal, so the pitch holds; fields not
// set here, such as attack and release, keep SynthLayer's defaults.
SynthLayer Tone(Wave wave, float start, float seconds, float hz, float decay, float gain = 1) {
    SynthLayer l;
    l.wave = wave;
    l.start = start;
    l.seconds = seconds;
    l.fromHz = l.toHz = hz;
    l.decay = decay;
    l.gain = gain;
    return l;
}
SynthLayer Sweep(Wave wave, float start, float seconds, float fromHz, float toHz, float decay,
                 float gain = 1) {
    SynthLayer l = Tone(wave, start, seconds, fromHz, decay, gain);
    l.toHz = toHz;
    return l;
}
// The seed is a parameter so that layers of one sound can ask for different noise: Strike's short
// click passes 11 while its long rumble keeps 7.
SynthLayer Hiss(float start, float seconds, float lowPassHz, float decay, float gain = 1,
                uint32_t seed = 7) {
    SynthLayer l = Tone(Wave::Noise, start, seconds, 0, decay, gain);
    l.lowPassHz = lowPassHz;
    l.seed = seed;
    return l;
}
SynthLayer Filtered(SynthLayer l, float lowPassHz) {
    l.lowPassHz = lowPassHz;
    return l;
}

// A chime of two notes, the second ringing; `root` in semitones from A4.
Layers Chime(int root, int interval) {
    // The second note starts at 0.07 s, before the first ends at 0.09 s, so the two overlap.
    // Chime(C5, 7) plays semitones 3 and 10, with a quiet overtone at 22, an octave above the
    // second note.
    return {Tone(Wave::Sine, 0, 0.09f, Note(root), 0.05f, 0.8f),
            Tone(Wave::Sine, 0.07f, 0.4f, Note(root + interval), 0.12f),
            Tone(Wave::Triangle, 0.07f, 0.3f, Note(root + interval + 12), 0.08f, 0.25f)};
}

Layers ShotWarning() {
    // Rising in pitch and in level over the whole warning, pulsing like an alarm, and ending
    // where the strike begins.
    SynthLayer siren = Filtered(Sweep(Wave::Square, 0, Cell::kWarningSeconds, 520, 1250, 0), 2600);
    // The level climbs until 0.05 s before the end and the release takes the last 0.03 s. Both
    // count from Cell::kWarningSeconds, so a new warning time stretches the siren with it; it has
    // to stay above 0.05 s.
    siren.attack = Cell::kWarningSeconds - 0.05f;
    siren.release = 0.03f;
    siren.tremoloHz = 7;
    // An octave above the siren at both ends (1040 is twice 520, 2500 twice 1250). It shares the
    // siren's envelope and tremolo so that both swell and pulse as one.
    SynthLayer high = Sweep(Wave::Sine, 0, Cell::kWarningSeconds, 1040, 2500, 0, 0.35f);
    high.attack = siren.attack;
    high.release = siren.release;
    high.tremoloHz = 7;
    return {siren, high};
}

Layers Strike(bool heavy) {
    if (!heavy)
        return {Hiss(0, 0.45f, 700, 0.12f), Sweep(Wave::Sine, 0, 0.5f, 110, 40, 0.15f),
                Hiss(0, 0.05f, 5000, 0.01f, 0.4f, 11)};
    // Debris follows the impact by 0.05 s and ends at 0.95 s, inside the 1.0 s of the falling
    // sine.
    SynthLayer rubble = Filtered(Tone(Wave::Crackle, 0.05f, 0.9f, 0, 0.3f, 0.5f), 3000);
    rubble.density = 60;
    return {Hiss(0, 0.9f, 500, 0.3f), Sweep(Wave::Sine, 0, 1.0f, 80, 28, 0.3f),
            Hiss(0, 0.08f, 6000, 0.02f, 0.5f, 11), rubble};
}

// Loops: no attack or release, so that the end meets the start.
SynthLayer Seamless(SynthLayer l) {
    l.attack = 0;
    l.release = 0;
    return l;
}

// Both layers last 2.0 s, the same as the recipe's minimum length, and have no decay. A shorter
// layer would drop out before the loop came round.
Layers Fire() {
    SynthLayer crackle = Seamless(Filtered(Tone(Wave::Crackle, 0, 2.0f, 0, 0), 3000));
    crackle.density = 25;
    return {crackle, Seamless(Hiss(0, 2.0f, 400, 0, 0.25f, 3))};
}

// Notes before the last ring for one and a half steps and so run half a step into the next. With a
// step of 0.12 and a last note of 0.6, the starts are 0, 0.12, 0.24 and 0.36 s and the jingle ends
// at 0.96 s.
Layers Jingle(std::array<int, 4> notes, float step, float last) {
    Layers out;
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool end = i + 1 == notes.size();
        const float start = step * static_cast<float>(i);
        const float seconds = end ? last : step * 1.5f;
        // Decay scales with the note's length, so short and long notes fade alike: 0.081 s for a
        // 0.18 s note, 0.27 s for a 0.6 s one.
        out.push_back(Tone(Wave::Triangle, start, seconds, Note(notes[i]), seconds * 0.45f));
        out.push_back(Filtered(
            Tone(Wave::Square, start, seconds, Note(notes[i] - 12), seconds * 0.45f, 0.15f), 2000));
    }
    return out;
}

// Eight seconds at 120 beats a minute: four bars of arpeggios over a soft bass, A minor, F,
// C, G. Every note ends inside the loop.
Layers Music() {
    // The bare numbers are F3 (-16), G3 (-14), B3 (-10) and D4 (-7). The first entry of each chord
    // is also its bass note, so it has to stay the root.
    const std::array<std::array<int, 3>, 4> chords{
        {{A4 - 12, C4, E4}, {-16, A4 - 12, C4}, {C4, E4, G4}, {-14, -10, -7}}};
    const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    Layers out;
    for (int bar = 0; bar < 4; ++bar) {
        const auto& chord = chords[static_cast<size_t>(bar)];
        for (int eighth = 0; eighth < 8; ++eighth) {
            // A bar takes 2 s and an eighth 0.25 s. The last eighth starts at 6 + 1.75 = 7.75 s
            // and, lasting 0.24 s, ends at 7.99 s.
            const float start = 2.0f * static_cast<float>(bar) + 0.25f * static_cast<float>(eighth);
            out.push_back(Tone(Wave::Triangle, start, 0.24f,
                               Note(chord[static_cast<size_t>(pattern[eighth])] + 12), 0.1f, 0.5f));
        }
        // Two bass notes a bar, two octaves below the arpeggio's root; the last runs from 7 to
        // 7.95 s.
        for (int half = 0; half < 2; ++half)
            out.push_back(Tone(Wave::Sine,
                               2.0f * static_cast<float>(bar) + static_cast<float>(half), 0.95f,
                               Note(chord[0] - 12), 0.35f));
    }
    return out;
}

struct Recipe {
    GameSound sound;
    Layers layers;
    float rmsDb;  // the loudest 50 ms
    float minSeconds = 0;
};

// Decibels, so more negative is quieter; recipes shift them by a few steps, as kEffect - 3 = -22.
constexpr float kEffect = -19, kSoft = -27, kBackground = -31;

std::vector<Recipe> Recipes() {
    std::vector<Recipe> r;
    r.push_back({GameSound::ButtonPress,
                 {Sweep(Wave::Sine, 0, 0.05f, 1400, 1000, 0.015f), Hiss(0, 0.01f, 4000, 0, 0.2f)},
                 kEffect - 3});
    r.push_back({GameSound::ShopPickUp,
                 {Sweep(Wave::Triangle, 0, 0.09f, 520, 880, 0.05f),
                  Sweep(Wave::Sine, 0, 0.09f, 1040, 1760, 0.05f, 0.3f)},
                 kEffect - 2});
    r.push_back({GameSound::Purchase,
                 {Tone(Wave::Sine, 0, 0.08f, 987.77f, 0, 0.8f),
                  Tone(Wave::Sine, 0.07f, 0.35f, 1318.5f, 0.1f),
                  Tone(Wave::Triangle, 0.07f, 0.25f, 2637.0f, 0.06f, 0.2f)},
                 kEffect});
    // Two low buzzes, the second slightly lower, with 0.03 s of silence between them.
    r.push_back({GameSound::CantBuy,
                 {Filtered(Tone(Wave::Square, 0, 0.09f, 185, 0), 1200),
                  Filtered(Tone(Wave::Square, 0.12f, 0.09f, 175, 0), 1200)},
                 kEffect - 2});
    r.push_back({GameSound::Drop,
                 {Sweep(Wave::Sine, 0, 0.16f, 170, 55, 0.06f), Hiss(0, 0.03f, 1500, 0.01f, 0.5f)},
                 kEffect});
    SynthLayer whoosh = Hiss(0, 0.18f, 900, 0);
    whoosh.attack = 0.06f;
    whoosh.release = 0.1f;
    r.push_back({GameSound::Move,
                 {whoosh, Sweep(Wave::Triangle, 0, 0.12f, 330, 495, 0, 0.3f)},
                 kEffect - 2});
    r.push_back({GameSound::Merge1, Chime(C5, 7), kEffect});
    r.push_back({GameSound::Merge2, Chime(C5 + 5, 7), kEffect});
    // Three knocks 0.08 s apart, each with its own seed, then a rising slide at 0.2 s, after the
    // last knock has ended at 0.185 s.
    r.push_back({GameSound::Repair,
                 {Hiss(0, 0.025f, 3000, 0.008f, 1, 5), Hiss(0.08f, 0.025f, 3000, 0.008f, 1, 6),
                  Hiss(0.16f, 0.025f, 3000, 0.008f, 1, 8),
                  Sweep(Wave::Triangle, 0.2f, 0.2f, 440, 880, 0.08f)},
                 kEffect});
    SynthLayer shimmer = Tone(Wave::Sine, 0, 0.45f, 880, 0);
    shimmer.attack = 0.03f;
    shimmer.release = 0.2f;
    shimmer.tremoloHz = 12;
    // Copied once the envelope is set, so both layers rise and fall together. 1320 to 880 Hz is
    // 3:2, a perfect fifth, and the different tremolo rates keep the pulses from coinciding
    // throughout.
    SynthLayer fifth = shimmer;
    fifth.fromHz = fifth.toHz = 1320;
    fifth.gain = 0.5f;
    fifth.tremoloHz = 9;
    r.push_back({GameSound::Shield, {shimmer, fifth}, kEffect});
    SynthLayer tick = Tone(Wave::Sine, 0, 0.06f, 2093, 0.018f);
    tick.attack = 0.001f;
    r.push_back({GameSound::Payout, {tick, Tone(Wave::Sine, 0, 0.04f, 3136, 0.01f, 0.3f)}, kSoft});
    r.push_back({GameSound::FightStart,
                 {Filtered(Tone(Wave::Saw, 0, 0.35f, 196, 0.25f), 1400),
                  Filtered(Tone(Wave::Saw, 0.12f, 0.4f, 293.66f, 0.2f), 1600),
                  Hiss(0, 0.1f, 600, 0.03f, 0.4f)},
                 kEffect});
    r.push_back({GameSound::FightEnd,
                 {Filtered(Sweep(Wave::Saw, 0, 0.3f, 293.66f, 196, 0.15f), 1000)},
                 kEffect - 2});
    r.push_back({GameSound::ShotWarning, ShotWarning(), kEffect - 1});
    r.push_back({GameSound::Strike, Strike(false), kEffect + 2});
    r.push_back({GameSound::HeavyStrike, Strike(true), kEffect + 4});
    r.push_back({GameSound::Fire, Fire(), kBackground, 2.0f});
    r.push_back({GameSound::Win, Jingle({C5, E5, G5, C6}, 0.12f, 0.6f), kEffect});
    // G4 - 3 equals E4 and E4 - 1 is E flat, so the line falls G, E, E flat, C.
    r.push_back({GameSound::Loss, Jingle({G4, G4 - 3, E4 - 1, C4}, 0.2f, 0.8f), kEffect});
    r.push_back({GameSound::LevelStart,
                 {Tone(Wave::Triangle, 0, 0.1f, Note(G5), 0.06f),
                  Tone(Wave::Triangle, 0.1f, 0.35f, Note(C6), 0.15f),
                  Tone(Wave::Sine, 0.1f, 0.3f, Note(C6 + 12), 0.1f, 0.2f)},
                 kEffect - 1});
    r.push_back({GameSound::Music, Music(), kBackground, 8.0f});
    return r;
}

}  // namespace

std::vector<std::vector<float>> BuildGameSoundBank() {
    // Sized by Count with empty clips, so a GameSound without a recipe stays empty; of two recipes
    // for one sound the later would win.
    std::vector<std::vector<float>> bank(static_cast<size_t>(GameSound::Count));
    const float peak = SoundSynth::FromDecibels(-6);
    for (const Recipe& recipe : Recipes()) {
        // A reference into the bank, so rendering and normalising work on the stored clip itself.
        std::vector<float>& clip = bank[static_cast<size_t>(recipe.sound)];
        clip = SoundSynth::Render(recipe.layers, recipe.minSeconds);
        SoundSynth::Normalize(clip, SoundSynth::FromDecibels(recipe.rmsDb), peak);
    }
    return bank;
}

}  // namespace content
