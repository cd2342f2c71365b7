// The opponent's costs: a FindHome draw on a 9-cell player grid with 5 targets, and one frame
// of a level whose Level1AI script runs its bomb cycle against a player grid of ruins (no
// opponent account, so the level never ends). Reports allocations per call and per frame; a
// frame that creates a bomb instantiates its template and so allocates, the others must not.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "board/Bomb.h"
#include "board/Cell.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/Grid.h"
#include "board/Home.h"
#include "board/LevelGrids.h"
#include "board/Shield.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "opponent/Level1AI.h"
#include "opponent/OpponentAI.h"

namespace {

using engine::SceneObject;

template <class Item>
void BuildItem(SceneObject& root, ConsumableType type) {
    root.AddComponent<Item>().Type = type;
}

struct Level {
    engine::Scene scene;
    OpponentAI* ai = nullptr;
    std::vector<Cell*> player;

    Level(int playerCells, bool script) {
        scene.Build("Main", [&](SceneObject& root) {
            root.AddComponent<EventManager>();
            root.AddComponent<Controllers>();
        });
        const engine::Template& home = scene.RegisterTemplate(
            "Home", [](SceneObject& r) { BuildItem<Home>(r, ConsumableType::Home); });
        const engine::Template& bomb = scene.RegisterTemplate(
            "Bomb", [](SceneObject& r) { BuildItem<Bomb>(r, ConsumableType::Bomb); });
        const engine::Template& tools = scene.RegisterTemplate(
            "Tools", [](SceneObject& r) { BuildItem<Shield>(r, ConsumableType::Tools); });
        const auto grid = [&](SceneObject& g, int count, const char* tag, std::vector<Cell*>* out) {
            g.AddComponent<Grid>();
            for (int i = 0; i < count; ++i) {
                SceneObject& c = scene.CreateObject(tag + std::to_string(i), &g.transform());
                c.SetTag(tag);
                Cell& cell = c.AddComponent<Cell>();
                cell._home = &home;
                cell._bomb = &bomb;
                cell._tools = &tools;
                if (out) out->push_back(&cell);
            }
        };
        scene.Build("Level", [&](SceneObject& root) {
            LevelGrids& grids = root.AddComponent<LevelGrids>();
            SceneObject& p = scene.CreateObject("PlayerGrid", &root.transform());
            grid(p, playerCells, "PlayerCell", &player);
            SceneObject& o = scene.CreateObject("OpponentGrid", &root.transform());
            ai = &o.AddComponent<OpponentAI>();
            if (script) o.AddComponent<Level1AI>();
            grid(o, 6, "OpponentCell", nullptr);
            grids._playerGridTransform = &p;
            grids._opponentGridTransform = &o;
        });
        scene.RunFrame(1.0f / 60);
    }
};

void BM_FindHome9Cells5Targets(benchmark::State& state) {
    Level level(9, false);
    for (int i : {0, 2, 3, 6, 8})
        level.player[static_cast<size_t>(i)]->CreateConsumable(ConsumableType::Home);
    engine::Random::InitState(1);
    int found = -1;
    bench::RunCountingAllocations(state, "allocs_per_call", [&] {
        found = level.ai->FindHome();
        benchmark::DoNotOptimize(found);
    });
    const bool target =
        found >= 0 && found < 9 && level.player[static_cast<size_t>(found)]->GetConsumable();
    if (level.player.size() != 9 || !target)
        state.SkipWithError("not a draw among 5 homes on 9 cells");
}
BENCHMARK(BM_FindHome9Cells5Targets);

void BM_ScriptedLevelFrame(benchmark::State& state) {
    Level level(6, true);
    level.player[0]->CreateConsumable(ConsumableType::Home);
    for (int i = 0; i < 60 * 30; ++i) level.scene.RunFrame(1.0f / 60);  // set-up over, cycling
    bench::AllocationScope allocations;
    uint64_t frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        bench::AllocationScope frame;
        level.scene.RunFrame(1.0f / 60);
        if (frame.count() > 0) ++allocatingFrames;
        ++frames;
    }
    // A cycle of 4.2 s (252 frames) acts in 3: the bomb, the shot, and the strike 1.3 s later.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.count()) / static_cast<double>(frames);
    state.counters["allocating_frames_per_cycle"] =
        static_cast<double>(allocatingFrames) * 252.0 / static_cast<double>(frames);
    if (frames >= 252 && allocatingFrames == 0)
        state.SkipWithError("the script's bomb cycle never ran");
}
BENCHMARK(BM_ScriptedLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
