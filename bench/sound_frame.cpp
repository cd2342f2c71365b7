// The sound calls of one busy board frame: twelve homes paying, twelve shot warnings and
// twelve heavy strikes landing (a level-2 bomb's spill-over), a merge, a drop, the fire loop
// kept on and the frame's end, as the game makes them. The per-frame guard lets one start of
// each sound through, so five sounds reach the backend per frame.
//
// Two backends: SDL_mixer on SDL's dummy audio driver (the real mixer calls, a device that
// plays into nothing) and the recorder of headless runs. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "board/GameSound.h"
#include "content/audio/GameSoundBank.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/SdlMixerSound.h"
#include "engine/services/Sound.h"

namespace {

constexpr int kBusyCells = 12;

void BusyFrame() {
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::Payout);
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::ShotWarning);
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::HeavyStrike);
    PlayGameSound(GameSound::Merge2);
    PlayGameSound(GameSound::Drop);
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), true);
    engine::Sound::EndFrame();
}

template <class Frame>
void Measure(benchmark::State& state, engine::SoundBackend& backend, Frame frame) {
    engine::Sound::SetEnabled(true);
    engine::Sound::SetBackend(&backend);
    frame();  // the fire loop starts here, once
    bench::RunCountingAllocations(state, "allocs/frame", frame);
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), false);
    engine::Sound::SetBackend(nullptr);
}

void BM_SoundCallsOfABusyFrame_SdlMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixerSound mixer(content::BuildGameSoundBank());
    if (!mixer.open()) {
        state.SkipWithError("the dummy audio driver did not open");
        return;
    }
    Measure(state, mixer, BusyFrame);
}
BENCHMARK(BM_SoundCallsOfABusyFrame_SdlMixer);

// The same with free channels in every frame: the mixer is emptied between frames, outside
// the timing (above, the one-shots soon hold every channel and later starts are refused).
void BM_SoundCallsOfABusyFrame_SdlMixerFreeChannels(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixerSound mixer(content::BuildGameSoundBank());
    if (!mixer.open()) {
        state.SkipWithError("the dummy audio driver did not open");
        return;
    }
    engine::Sound::SetBackend(&mixer);
    engine::Sound::SetEnabled(true);
    BusyFrame();
    bench::AllocationScope allocations;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mixer.StopAll();
        engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), false);
        state.ResumeTiming();
        BusyFrame();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations.count()) /
                                     static_cast<double>(std::max<uint64_t>(frames, 1));
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), false);
    engine::Sound::SetBackend(nullptr);
}
BENCHMARK(BM_SoundCallsOfABusyFrame_SdlMixerFreeChannels);

void BM_SoundCallsOfABusyFrame_Recording(benchmark::State& state) {
    engine::Scene scene;  // the recorder reads the frame number
    scene.MakeCurrent();
    engine::RecordingSound recorder;
    // Each iteration is a frame of its own, as the recorder tells frames apart by number.
    Measure(state, recorder, [] {
        ++engine::Time::Current().frameCount;
        BusyFrame();
    });
    // One start of each of the five sounds per frame, the first frame's included.
    const auto frames = static_cast<int>(state.iterations()) + 1;
    if (recorder.count(SoundIdOf(GameSound::Payout)) != frames ||
        recorder.count(SoundIdOf(GameSound::HeavyStrike)) != frames)
        state.SkipWithError("the guard let more or fewer sounds through than one per frame");
}
BENCHMARK(BM_SoundCallsOfABusyFrame_Recording);

}  // namespace

BENCHMARK_MAIN();
