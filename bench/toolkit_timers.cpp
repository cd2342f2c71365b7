// The timer pump in steady play: 100 timers repeating forever with update events every step,
// stepped by the scene's frame. Reports allocations per steady-state frame (expected 0: the pump
// walks its list by index and keeps its removal list's capacity).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "toolkit/TarnTimer.h"
#include "toolkit/TimerUpdater.h"

namespace {

void BM_TimerPump100Timers(benchmark::State& state) {
    engine::Scene scene;
    scene.CreateObject("Timers").AddComponent<TimerUpdater>();
    std::vector<std::shared_ptr<TarnGames::TarnTimer>> timers;
    int events = 0;
    for (int i = 0; i < 100; ++i) {
        auto timer = TarnGames::TarnTimer::Create(0.5f + 0.01f * static_cast<float>(i), 0, -1);
        timer->OnUpdate([&events] { ++events; });
        timer->OnRepeatStepComplete([&events] { ++events; });
        timers.push_back(timer);
    }
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60);
    const int eventsBefore = events;
    bench::AllocationScope allocations;
    uint64_t frames = 0;
    for (auto _ : state) {
        scene.RunFrame(1.0f / 60);
        ++frames;
    }
    benchmark::DoNotOptimize(events);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.count()) / static_cast<double>(frames);
    // Every timer raised its update event in every frame and none ran out.
    const bool running =
        std::none_of(timers.begin(), timers.end(), [](const auto& t) { return t->IsCompleted(); });
    if (!running || static_cast<uint64_t>(events - eventsBefore) < 100 * frames)
        state.SkipWithError("not 100 running timers raising an update every frame");
}
BENCHMARK(BM_TimerPump100Timers)->Unit(benchmark::kMicrosecond);

// Pausing and resuming every timer each frame: registration, a removal request and its
// cancellation, through the two small lists.
void BM_TimerPauseResume100Timers(benchmark::State& state) {
    engine::Scene scene;
    scene.CreateObject("Timers").AddComponent<TimerUpdater>();
    std::vector<std::shared_ptr<TarnGames::TarnTimer>> timers;
    for (int i = 0; i < 100; ++i) timers.push_back(TarnGames::TarnTimer::Create(1.0f, 0, -1));
    for (int i = 0; i < 10; ++i) scene.RunFrame(1.0f / 60);
    bench::AllocationScope allocations;
    uint64_t frames = 0;
    for (auto _ : state) {
        for (auto& t : timers) t->Pause().Resume();
        scene.RunFrame(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.count()) / static_cast<double>(frames);
    // Resumed in the same frame, the timers go on counting: one more such frame moves them all.
    std::vector<float> before;
    for (auto& t : timers) before.push_back(t->ElapsedTime());
    for (auto& t : timers) t->Pause().Resume();
    scene.RunFrame(1.0f / 60);
    for (size_t i = 0; i < timers.size(); ++i)
        if (!timers[i]->IsStarted() || timers[i]->ElapsedTime() == before[i])
            return state.SkipWithError("the paused and resumed timers stopped counting");
}
BENCHMARK(BM_TimerPauseResume100Timers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
