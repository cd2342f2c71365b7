// Interface texts rewritten by tweens every frame: 100 rich-text messages typed and 100 score
// counters counting, looping forever. Reports ns per text per frame and allocations per
// steady-state frame (the texts' strings and parse results reuse their capacity).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTweens.h"

namespace {

using namespace engine;
using namespace engine::tween;

constexpr int kTexts = 100;
constexpr float kFrame = 1.0f / 60;

void BM_TypingAndCountingTexts(benchmark::State& state) {
    Scene scene;
    TweenSystem& tweens = TweenSystem::Of(scene);
    std::vector<Text*> texts;
    for (int i = 0; i < kTexts; ++i) {
        Text& message = scene.CreateObject("message").AddComponent<Text>();
        texts.push_back(&message);
        DoText(message, "<color=#ffcc00>Merge</color> two <b>equal</b> homes <size=48>!</size>",
               0.8f + 0.01f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Restart);
        Text& counter = scene.CreateObject("counter").AddComponent<Text>();
        DoCounter(counter, 0, 123456789, 1.0f + 0.01f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo);
        texts.push_back(&counter);
    }
    for (int i = 0; i < 120; ++i) tweens.Update(kFrame);  // every loop seen once: warm

    constexpr int kFrames = 600;
    bench::AllocationScope allocations;
    for (int i = 0; i < kFrames; ++i) tweens.Update(kFrame);
    const double allocsPerFrame = static_cast<double>(allocations.count()) / kFrames;

    for (auto _ : state) tweens.Update(kFrame);
    const double items = static_cast<double>(state.iterations()) * 2 * kTexts;
    state.counters["per_text"] =
        benchmark::Counter(items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = allocsPerFrame;
    // Still 200 texts under their tweens, and each of them rewritten within a second.
    std::vector<std::string> before;
    for (const Text* text : texts) before.push_back(text->text());
    std::vector<bool> changed(texts.size(), false);
    for (int frame = 0; frame < 60; ++frame) {
        tweens.Update(kFrame);
        for (size_t i = 0; i < texts.size(); ++i)
            changed[i] = changed[i] || texts[i]->text() != before[i];
    }
    if (tweens.liveCount() != 2 * kTexts ||
        std::find(changed.begin(), changed.end(), false) != changed.end())
        state.SkipWithError("not 200 texts rewritten by their tweens");
}
BENCHMARK(BM_TypingAndCountingTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
