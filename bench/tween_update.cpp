// The tween system's frame: 10,000 running tweens updated at once, on transforms and on plain
// floats, a frame of sequences, and a frame that creates and retires short tweens from the
// warm pool. Reports ns per running tween and allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;
using namespace engine::tween;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

// Allocations are counted over frames run before the timed loop, so that the benchmark
// library's own bookkeeping is not counted.
template <class Frame>
double AllocationsPerFrame(Frame frame) {
    constexpr int kFrames = 600;
    bench::AllocationScope allocations;
    for (int i = 0; i < kFrames; ++i) frame();
    return static_cast<double>(allocations.count()) / kFrames;
}

// The premise of the name: `live` tweens still running after the timed frames.
void CheckLive(benchmark::State& state, const TweenSystem& tweens, size_t live, bool moved) {
    if (tweens.liveCount() != live || !moved)
        state.SkipWithError("not the running tweens the name states");
}

void Report(benchmark::State& state, double allocationsPerFrame, int tweensPerFrame) {
    const double items = static_cast<double>(state.iterations()) * tweensPerFrame;
    state.SetItemsProcessed(static_cast<int64_t>(items));
    state.counters["per_tween"] =
        benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = allocationsPerFrame;
}

// Local moves of 10,000 scene objects, each looping forever.
void BM_TweenFrame10000TransformMoves(benchmark::State& state) {
    Scene scene;
    TweenSystem& tweens = TweenSystem::Of(scene);
    Transform* last = nullptr;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = scene.CreateObject("moved").transform();
        last = &t;
        LocalMove(t, {1, 2, 3}, 0.5f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i) tweens.Update(kFrame);
    const double allocs = AllocationsPerFrame([&] { tweens.Update(kFrame); });
    for (auto _ : state) {
        tweens.Update(kFrame);
    }
    Report(state, allocs, kTweens);
    CheckLive(state, tweens, kTweens, last->localPosition() != engine::Vector3(0));
}
BENCHMARK(BM_TweenFrame10000TransformMoves)->Unit(benchmark::kMicrosecond);

// The same count on plain floats: the cost of the tween system itself.
void BM_TweenFrame10000Floats(benchmark::State& state) {
    TweenSystem tweens;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 0.5f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Restart);
    }
    for (int i = 0; i < 10; ++i) tweens.Update(kFrame);
    const double allocs = AllocationsPerFrame([&] { tweens.Update(kFrame); });
    for (auto _ : state) {
        tweens.Update(kFrame);
    }
    benchmark::DoNotOptimize(values.data());
    Report(state, allocs, kTweens);
    CheckLive(state, tweens, kTweens, values.back() != 0.0f);
}
BENCHMARK(BM_TweenFrame10000Floats)->Unit(benchmark::kMicrosecond);

// 2,000 looping sequences of two joined tweens, an interval and a callback: 10,000 slots.
void BM_TweenFrame2000Sequences(benchmark::State& state) {
    TweenSystem tweens;
    std::vector<float> values(4000, 0.0f);
    int calls = 0;
    for (int i = 0; i < 2000; ++i) {
        float* a = &values[static_cast<size_t>(2 * i)];
        float* b = a + 1;
        tweens.NewSequence()
            .Append(tweens.To<float>([a] { return *a; }, [a](float x) { *a = x; }, 1, 0.4f))
            .Join(tweens.To<float>([b] { return *b; }, [b](float x) { *b = x; }, 1, 0.3f))
            .AppendInterval(0.2f)
            .AppendCallback([&calls] { ++calls; })
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 60; ++i) tweens.Update(kFrame);
    const size_t live = tweens.liveCount();
    const double allocs = AllocationsPerFrame([&] { tweens.Update(kFrame); });
    for (auto _ : state) {
        tweens.Update(kFrame);
    }
    benchmark::DoNotOptimize(calls);
    Report(state, allocs, 2000);
    CheckLive(state, tweens, live, live >= 2000 * 4 && calls >= 2000);
    // Per slot: the sequence, its two tweens and its callback step.
    state.counters["per_slot"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 8000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame2000Sequences)->Unit(benchmark::kMicrosecond);

// Every frame 100 short tweens with a callback are created and 100 complete: pool reuse.
void BM_TweenFrameChurn100(benchmark::State& state) {
    TweenSystem tweens;
    float value = 0;
    int completes = 0;
    auto spawn = [&] {
        for (int i = 0; i < 100; ++i)
            tweens
                .To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1,
                           kFrame * 5)
                .OnComplete([&completes] { ++completes; });
    };
    for (int i = 0; i < 30; ++i) {
        spawn();
        tweens.Update(kFrame);
    }
    const double allocs = AllocationsPerFrame([&] {
        spawn();
        tweens.Update(kFrame);
    });
    const int completesBefore = completes;
    for (auto _ : state) {
        spawn();
        tweens.Update(kFrame);
    }
    benchmark::DoNotOptimize(completes);
    // 100 born and 100 completed a frame: the pool neither grows nor drains.
    const auto frames = static_cast<int>(state.iterations());
    CheckLive(state, tweens, tweens.liveCount(),
              tweens.liveCount() <= 600 && completes - completesBefore >= 100 * frames - 600);
    Report(state, allocs, 600);
}
BENCHMARK(BM_TweenFrameChurn100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
