/*
 * Checks sound from the request to the samples that come out. The static Sound calls pass through
 * a once-per-frame filter, a switch and a hold before they reach a backend, here a recorder; loops
 * are remembered as wanted, so they can return when the silence ends or the backend changes. The
 * synthesiser and the limiter are tested on plain sample buffers. The SDL_mixer backend runs
 * against a missing library, a missing device, SDL's dummy driver and its disk driver, whose
 * output file is measured.
 */
#include "engine/services/Sound.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/services/RecordingSound.h"
#include "engine/services/SdlMixerSound.h"
#include "engine/services/SoundLimiter.h"
#include "engine/services/SoundSynth.h"
#include "tests/support/Harness.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

constexpr SoundId kClick = 3, kFire = 5, kMusic = 6;

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sound::SetBackend(&recorder_);
        Sound::SetEnabled(true);
        // Forgets which sounds have already started this frame; otherwise one played by an earlier
        // test could be swallowed here.
        Sound::EndFrame();
    }
    void TearDown() override {
        // Wanted loops are kept even without a backend, so one left on would start in the next
        // test's recorder as soon as it is set.
        Sound::SetLooping(kFire, false);
        Sound::SetLooping(kMusic, false);
        Sound::SetBackend(nullptr);
        Sound::SetEnabled(true);
        Sound::SetHeld(false);
        Sound::EndFrame();
    }
    RecordingSound recorder_;
};

TEST_F(SoundTest, ASoundStartsOncePerFrameHoweverOftenItIsAskedFor) {
    for (int i = 0; i < 5; ++i) Sound::Play(kClick);
    Sound::Play(kFire);
    EXPECT_EQ(recorder_.count(kClick), 1);
    EXPECT_EQ(recorder_.count(kFire), 1);
    Sound::EndFrame();
    Sound::Play(kClick);
    EXPECT_EQ(recorder_.count(kClick), 2);
    // Valid ids end at kMaxSounds - 1, so this is the first one outside the range.
    Sound::Play(Sound::kMaxSounds);  // out of range: ignored
}

TEST_F(SoundTest, TheSwitchSilencesSoundsAndLoopsAndBringsTheWantedLoopsBack) {
    Sound::SetLooping(kFire, true);
    EXPECT_TRUE(recorder_.looping(kFire));
    Sound::SetEnabled(false);
    EXPECT_FALSE(recorder_.looping(kFire));
    Sound::Play(kClick);
    Sound::SetLooping(kMusic, true);  // wanted while off: starts only when switched on
    EXPECT_EQ(recorder_.count(kClick), 0);
    EXPECT_FALSE(recorder_.looping(kMusic));
    Sound::SetEnabled(true);
    // kFire was playing before the switch went off and kMusic was first asked for while it was
    // off; both start, because what counts is the last wanted state.
    EXPECT_TRUE(recorder_.looping(kFire));
    EXPECT_TRUE(recorder_.looping(kMusic));
    Sound::SetLooping(kFire, false);
    EXPECT_FALSE(recorder_.looping(kFire));
}

TEST_F(SoundTest, AHoldSilencesEverythingWithoutTouchingTheSwitch) {
    Sound::SetLooping(kFire, true);
    Sound::SetHeld(true);
    EXPECT_FALSE(recorder_.looping(kFire));
    // enabled() reports the switch alone. Sound needs the switch on and no hold, so a caller
    // cannot tell from this value that sounds are being heard.
    EXPECT_TRUE(Sound::enabled());
    Sound::Play(kClick);
    EXPECT_EQ(recorder_.count(kClick), 0);
    // The switch flipped off and on again while held: still nothing until the hold ends.
    Sound::SetEnabled(false);
    Sound::SetEnabled(true);
    EXPECT_FALSE(recorder_.looping(kFire));
    Sound::SetHeld(false);
    EXPECT_TRUE(recorder_.looping(kFire));
    // Switched off while held: letting go brings nothing back.
    Sound::SetHeld(true);
    Sound::SetEnabled(false);
    Sound::SetHeld(false);
    EXPECT_FALSE(recorder_.looping(kFire));
}

TEST_F(SoundTest, ANewBackendStartsTheWantedLoopsAndTheOldOneIsStopped) {
    Sound::SetLooping(kMusic, true);
    RecordingSound other;
    Sound::SetBackend(&other);
    EXPECT_FALSE(recorder_.looping(kMusic));
    EXPECT_TRUE(other.looping(kMusic));
    // `other` is a local that is gone before TearDown runs, so it must be detached here.
    Sound::SetBackend(nullptr);
    Sound::Play(kClick);  // nowhere, without a crash
    EXPECT_EQ(other.count(kClick), 0);
}

TEST(RecordingSoundTest, ListsTheSoundsOfTheLatestFrameOnly) {
    testing::Harness h;
    RecordingSound recorder;
    h.Step();
    recorder.Play(1);
    recorder.Play(2);
    // The recorder files each start under the frame count at the time of the call, and h.Step()
    // moves that count on.
    const uint64_t first = Time::frameCount();
    EXPECT_EQ(recorder.StartedIn(first), (std::vector<SoundId>{1, 2}));
    h.Step();
    EXPECT_TRUE(recorder.StartedIn(Time::frameCount()).empty());
    recorder.Play(4);
    EXPECT_EQ(recorder.StartedIn(Time::frameCount()), (std::vector<SoundId>{4}));
    EXPECT_TRUE(recorder.StartedIn(first).empty());
    // The count runs over all frames, unlike StartedIn, which has already let go of the first
    // frame.
    EXPECT_EQ(recorder.count(1), 1);
}

TEST(SoundLimiterTest, NoSampleLeavesAboveTheCeilingAndQuietPartsPassUnchanged) {
    SoundLimiter limiter(0.5f, 0.05f, SoundSynth::kSampleRate);
    std::vector<float> quiet(2000, 0.25f);
    // Samples are interleaved stereo, so the length is given in frames: 2000 samples are 1000
    // frames of 2 channels. At 0.25 they stay under the 0.5 ceiling and need no gain change.
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_FLOAT_EQ(quiet.back(), 0.25f);

    // Eight overlapping full-scale tones: the sum reaches far past full scale.
    std::vector<float> loud(2 * 4410);
    for (size_t f = 0; f < loud.size() / 2; ++f) {
        float sum = 0;
        // Eight sines of amplitude 1 bound the sum at 8, sixteen times the ceiling.
        for (int k = 1; k <= 8; ++k) sum += std::sin(0.01f * static_cast<float>(k * f));
        loud[2 * f] = loud[2 * f + 1] = sum;
    }
    limiter.Process(loud.data(), loud.size() / 2, 2);
    // The small allowance is for float rounding.
    EXPECT_LE(SoundSynth::Peak(loud), 0.5f + 1e-6f);
    EXPECT_GT(SoundSynth::Peak(loud), 0.45f);  // limited, not silenced
}

TEST(SoundSynthTest, RenderingIsRepeatableAndNormalisingMeetsTheQuieterOfItsTwoLimits) {
    SynthLayer noise;
    noise.wave = Wave::Crackle;
    noise.seconds = 0.3f;
    SynthLayer tone;
    tone.seconds = 0.2f;
    tone.start = 0.1f;
    tone.fromHz = 200;
    tone.toHz = 800;
    const SynthLayer layers[] = {noise, tone};
    std::vector<float> a = SoundSynth::Render(layers);
    // The crackle layer is included on purpose: even the noise must come out the same, sample for
    // sample.
    EXPECT_EQ(a, SoundSynth::Render(layers));
    // The clip lasts until its latest layer ends: the noise at 0.3 s, the tone at 0.1 + 0.2 = 0.3
    // s.
    EXPECT_EQ(a.size(), static_cast<size_t>(0.3f * SoundSynth::kSampleRate));

    SoundSynth::Normalize(a, 0.1f, 0.9f);  // the RMS target is the stricter one
    EXPECT_NEAR(SoundSynth::LoudestRms(a), 0.1f, 1e-3f);
    // An RMS can never exceed the peak, so with the peak held to 0.5 a target of 0.8 is out of
    // reach and the peak limit decides.
    SoundSynth::Normalize(a, 0.8f, 0.5f);  // now the peak is
    EXPECT_NEAR(SoundSynth::Peak(a), 0.5f, 1e-4f);
}

// SDL's audio driver for one test, put back afterwards.
class AudioDriver {
  public:
    // SDL reads the variable when its audio starts, so this object must be declared before the
    // sound under test; it is then also destroyed after it.
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

  private:
    // A copy, since setenv may invalidate the pointer from getenv. It stays empty when the
    // variable was not set, and the destructor then unsets it.
    std::string previous_;
};

// One-second tones, saw for even and square for odd indices, at multiples of 110 Hz: clip 0 is 110
// Hz, clip 11 is 1320 Hz.
std::vector<std::vector<float>> LoudClips(int count) {
    std::vector<std::vector<float>> clips;
    for (int k = 0; k < count; ++k) {
        SynthLayer l;
        l.wave = k % 2 ? Wave::Square : Wave::Saw;
        l.seconds = 1.0f;
        l.fromHz = l.toHz = 110.0f * static_cast<float>(k + 1);
        const SynthLayer layers[] = {l};
        clips.push_back(SoundSynth::Render(layers));  // full scale
    }
    return clips;
}

// The mixer is loaded when the sound opens: where its library is missing, or is not the mixer,
// one line names the library and says why, and the game plays on without sound.
TEST(SdlMixerSoundTest, WithoutTheMixersLibraryItSaysWhyOnceAndEveryCallIsSilent) {
    const AudioDriver dummy("dummy");  // a device would open: only the library is missing
    struct Case {
        const char* library;
        const char* reason;
    };
    // The first library cannot be loaded at all, and the reason repeats its name; the second loads
    // but lacks the mixer's functions, so the failure comes at the symbol lookup.
    const Case cases[] = {
        {"libgridsiege-no-such-mixer.so", "libgridsiege-no-such-mixer.so"},
        {"libSDL2-2.0.so.0", "no Mix_OpenAudioDevice in it"},  // SDL itself, not the mixer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        testing::LogCapture log;
        SdlMixerSound sound(LoudClips(2), c.library);
        EXPECT_FALSE(sound.open());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("cannot load SDL_mixer"));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_TRUE(log.Contains("the game runs silent"));
        sound.Play(0);
        sound.SetLooping(1, true);
        sound.StopAll();
        // Still the one line from opening: calls on a closed sound add nothing to the log.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(SdlMixerSoundTest, WithoutADeviceItLogsOneInfoLineAndEveryCallIsSilent) {
    // SDL knows no driver of this name, so opening the audio device fails although the mixer's
    // library is there.
    const AudioDriver none("no-such-driver");
    testing::LogCapture log;
    SdlMixerSound sound(LoudClips(2));
    EXPECT_FALSE(sound.open());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("the game runs silent"));
    sound.Play(0);
    sound.SetLooping(1, true);
    sound.StopAll();
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SdlMixerSoundTest, SdlsDummyDeviceOpensTakesEveryCallAndSaysItIsSilentOnce) {
    const AudioDriver dummy("dummy");
    testing::LogCapture log;
    SdlMixerSound sound(LoudClips(2));
    EXPECT_TRUE(sound.open());
    sound.Play(0);
    sound.SetLooping(1, true);
    sound.SetLooping(1, false);
    // Only clips 0 and 1 exist; the id is ignored without a log line.
    sound.Play(7);  // no such clip
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("the game runs silent"));
}

// The mixer's real output, written by SDL's disk driver: every clip at full scale at once
// stays under the limiter's ceiling (-1 dBFS), and is heard.
TEST(SdlMixerSoundTest, ManyFullScaleSoundsAtOnceNeverPassMinusOneDecibel) {
    testing::ScratchFolder folder("mixer");
    const std::string file = (folder / "mix.raw").string();
    // Names the file that SDL's disk driver writes to, so it must be set before the sound opens.
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // Leaving this scope closes the sound first and then restores the driver, so the file is
        // complete before it is read.
        const AudioDriver disk("disk");
        SdlMixerSound sound(LoudClips(12));
        ASSERT_TRUE(sound.open());
        for (SoundId id = 0; id < 12; ++id) sound.Play(id);
        sound.SetLooping(0, true);
        // Mixing runs on SDL's audio thread; the wait gives it time to write enough samples.
        SDL_Delay(400);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    // The file is raw float samples without a header, so its size alone gives their number.
    std::vector<float> mix(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(mix.data()),
              static_cast<std::streamsize>(mix.size() * sizeof(float)));
    ASSERT_GT(mix.size(), 4096u);
    // -1 dBFS as an amplitude is 10^(-1/20), about 0.8913. The lower bound after it rules out a
    // silent file passing.
    EXPECT_LE(SoundSynth::Peak(mix), 0.8913f);
    EXPECT_GT(SoundSynth::Peak(mix), 0.7f);
}

}  // namespace
}  // namespace engine
