// The interface's drawing on the CPU: the canvas renderer turning the game's HUD into the canvas
// batch (layout of every canvas, rounded shapes, the texts with their runs), as each window
// frame does before the batch goes to GL. The game runs alongside, so the coin counter changes
// and the HUD relays out. Reports allocations per steady-state frame and the batch's size.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "content/levels/LevelCatalogue.h"
#include "content/scene/MainScene.h"
#include "economy/PlayerController.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/ui/CanvasRenderer.h"

namespace {

void BM_CanvasRendererGameHud(benchmark::State& state) {
    engine::MemoryPreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    prefs.SetInt("CurrentLevel", content::kFirstAuthoredEntry);  // a paying home: the counter moves
    {
        engine::Scene scene;
        engine::HeadlessPlatform platform;
        engine::Application app(platform, scene);
        content::MainScene game = content::BuildMainScene(scene);
        app.RunFrames(100);
        engine::CanvasRenderer* renderer = scene.FindObjectOfType<engine::CanvasRenderer>();
        if (!renderer) {
            state.SkipWithError("the main scene has no canvas renderer");
            return;
        }
        engine::CanvasBatch batch;
        // Warm: every text of the first seconds laid out once, the buffers grown.
        for (int i = 0; i < 120; ++i) {
            app.Frame();
            batch.Clear();
            renderer->BuildCanvas(batch, 540, 960);
        }
        uint64_t frames = 0, allocations = 0;
        const int coinsBefore = game.player->GetCoinCount();
        for (auto _ : state) {
            state.PauseTiming();
            app.Frame();  // the game's own frame is not what is measured here
            batch.Clear();
            state.ResumeTiming();
            bench::AllocationScope scope;
            renderer->BuildCanvas(batch, 540, 960);
            allocations += scope.count();
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
        state.counters["quads"] = static_cast<double>(batch.vertices().size() / 4);
        state.counters["draw_commands"] = static_cast<double>(batch.commands().size());
        state.counters["coins_earned"] = game.player->GetCoinCount() - coinsBefore;
        if (game.player->GetCoinCount() <= coinsBefore)
            state.SkipWithError("the coin counter never changed: not what this measures");
        scene.DestroyAll();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
}
BENCHMARK(BM_CanvasRendererGameHud)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
