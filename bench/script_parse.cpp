// Reading a long script whose last step is bad: the time to refuse it grows with the number of
// steps, not with its square (the nesting bound included). Reports the fitted complexity.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/Automation.h"

namespace {

std::string ScriptWithABadLastStep(long steps) {
    std::string text = R"({"steps": [)";
    for (long i = 1; i < steps; ++i) text += R"({"frames": 1}, )";
    return text + R"({"tap": 5}]})";
}

void BM_RefuseTheLastOfManySteps(benchmark::State& state) {
    const std::string text = ScriptWithABadLastStep(state.range(0));
    const std::string want = "step " + std::to_string(state.range(0)) + ", field \"tap\"";
    for (auto _ : state) {
        try {
            engine::automation::ParseScriptText(text, "long.json");
            state.SkipWithError("the bad last step was accepted");
            return;
        } catch (const engine::automation::ScriptError& e) {
            if (std::string(e.what()).find(want) == std::string::npos) {
                state.SkipWithError(e.what());
                return;
            }
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefuseTheLastOfManySteps)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(400000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
