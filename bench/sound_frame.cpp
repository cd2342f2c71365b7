// The sound calls of one busy board frame: twelve homes paying, twelve shot warnings and
// twelve heavy strikes landing (a level-2 bomb's spill-over), a merge, a drop, and the sound
// manager's end of frame: the look over the twelve burning cells of the test level that keeps
// the fire loop on, and the guard's reset. The guard lets one start of each sound through, so
// five sounds reach the backend per frame.
//
// Two backends: SDL_mixer on SDL's dummy audio driver (the real mixer calls, a device that
// plays into nothing) and the recorder of headless runs. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "board/Cell.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/LevelGrids.h"
#include "content/audio/GameSoundBank.h"
#include "content/board/BoardTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/RecordingSound.h"
#include "engine/services/SdlMixerSound.h"
#include "engine/services/Sound.h"
#include "feedback/SoundManager.h"
#include "ui/UIController.h"

namespace {

constexpr int kBusyCells = 12;

// The test level with every cell burning; no frame runs while it is measured, so the fires
// last.
class BurningBoard {
  public:
    BurningBoard() {
        scene_.MakeCurrent();
        engine::SceneObject& main = scene_.CreateObject("Main");
        main.AddComponent<EventManager>();
        main.AddComponent<Controllers>();
        main.AddComponent<UIController>();
        const content::BoardTemplates templates = content::RegisterBoardTemplates(scene_);
        scene_.Instantiate(*templates.testLevel);
        scene_.RunFrame(1.0f / 60.0f);
        for (auto* side :
             {&LevelGrids::Instance()->playerGrid, &LevelGrids::Instance()->opponentGrid})
            for (const engine::Ref<Cell>& cell : *side) cell->StartRoutine(cell->FireTimer());
    }

  private:
    engine::Scene scene_;
};

// The benchmark measures what it says only while every cell burns.
bool Burning(benchmark::State& state) {
    if (SoundManager::AnyCellBurning()) return true;
    state.SkipWithError("no cell of the test level burns");
    return false;
}

void BusyFrame() {
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::Payout);
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::ShotWarning);
    for (int i = 0; i < kBusyCells; ++i) PlayGameSound(GameSound::HeavyStrike);
    PlayGameSound(GameSound::Merge2);
    PlayGameSound(GameSound::Drop);
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), SoundManager::AnyCellBurning());
    engine::Sound::EndFrame();
}

// Runs `frame` with `backend` installed; true when the fire loop was still playing at the end.
template <class Frame>
bool Measure(benchmark::State& state, engine::SoundBackend& backend, Frame frame) {
    if (!Burning(state)) return false;
    engine::Sound::SetEnabled(true);
    engine::Sound::SetBackend(&backend);
    frame();  // the fire loop starts here, once
    bench::RunCountingAllocations(state, "allocs/frame", frame);
    const bool fire = engine::Sound::looping(SoundIdOf(GameSound::Fire));
    engine::Sound::SetLooping(SoundIdOf(GameSound::Fire), false);
    engine::Sound::SetBackend(nullptr);
    return fire;
}

void BM_SoundCallsOfABusyFrame_SdlMixer(benchmark::State& state) {
    const BurningBoard board;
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
    const BurningBoard board;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlMixerSound mixer(content::BuildGameSoundBank());
    if (!mixer.open()) {
        state.SkipWithError("the dummy audio driver did not open");
        return;
    }
    if (!Burning(state)) return;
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
    const BurningBoard board;  // its scene's clock gives the recorder the frame number
    engine::RecordingSound recorder;
    // Each iteration is a frame of its own, as the recorder tells frames apart by number.
    const bool fire = Measure(state, recorder, [] {
        ++engine::Time::Current().frameCount;
        BusyFrame();
    });
    // One start of each of the five sounds per frame, the first frame's included.
    const auto frames = static_cast<int>(state.iterations()) + 1;
    if (recorder.count(SoundIdOf(GameSound::Payout)) != frames ||
        recorder.count(SoundIdOf(GameSound::HeavyStrike)) != frames || !fire)
        state.SkipWithError("not one start of each sound per frame, or no fire loop");
}
BENCHMARK(BM_SoundCallsOfABusyFrame_Recording);

}  // namespace

BENCHMARK_MAIN();
