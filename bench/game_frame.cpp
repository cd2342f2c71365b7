// A headless frame of the game's main scene in steady play: the first level on the board, the
// starting home paying every second (coin counter text and pulse), the opponent between two
// moves, the HUD laid out and hit-tested, the camera brain. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/support/CountAllocations.h"
#include "board/Cell.h"
#include "board/LevelGrids.h"
#include "content/levels/LevelCatalogue.h"
#include "content/scene/MainScene.h"
#include "economy/PlayerController.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

void BM_GameFrameSteadyPlay(benchmark::State& state) {
    engine::MemoryPreferenceStore prefs;
    engine::PreferenceStore::SetCurrent(&prefs);
    prefs.SetInt("CurrentLevel", content::kFirstAuthoredEntry);  // a real level, not a tutorial
    {
        engine::Scene scene;
        engine::HeadlessPlatform platform;
        engine::Application app(platform, scene);
        content::MainScene game = content::BuildMainScene(scene);
        // Past the first opponent home (1 s) and a few payouts; the next move comes at 6 s.
        app.RunFrames(100);
        const int coinsBefore = game.player->GetCoinCount();
        bench::RunCountingAllocations(state, "allocs_per_frame", [&] { app.Frame(); });
        // What the name claims, checked: a home paid during the frames and the opponent has
        // built on its grid.
        const LevelGrids* grids = LevelGrids::Instance();
        int opponentItems = 0;
        if (grids)
            for (const auto& cell : grids->opponentGrid)
                opponentItems += cell && cell->GetConsumable();
        state.counters["coins_earned"] = game.player->GetCoinCount() - coinsBefore;
        state.counters["opponent_items"] = opponentItems;
        if (game.player->GetCoinCount() <= coinsBefore || opponentItems == 0)
            state.SkipWithError("not steady play: no payout or an empty opponent grid");
        scene.DestroyAll();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
}
// 200 frames: 3.3 s of play, several payouts, no opponent move.
BENCHMARK(BM_GameFrameSteadyPlay)->Iterations(200)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
