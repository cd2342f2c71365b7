// Ray casts from the main camera through screen points against a 12-cell board (two 2 x 3
// grids of box colliders, as in play), and the same through Physics::Raycast with a miss.
// Reports allocations per ray cast.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

struct Board {
    Scene scene;
    Camera* camera = nullptr;
    std::vector<Vector3> screenPoints;  // 1,000 points spread over the board and around it

    Board() {
        SceneObject& cam = scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 12, -9});
        cam.transform().LookAt({0, 0, 1.5f});
        camera = &cam.AddComponent<Camera>();
        for (int grid = 0; grid < 2; ++grid)
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column) {
                    SceneObject& cell = scene.CreateObject("Cell");
                    cell.SetTag(grid == 0 ? "PlayerCell" : "OpponentCell");
                    cell.transform().SetPosition(
                        {(column - 1) * 1.2f, 0, grid * 3.0f + row * 1.2f});
                    cell.AddComponent<BoxCollider>().SetSize({1, 0.2f, 1});
                }
        // Points over the board and a margin around it, so that most rays hit a cell.
        for (int i = 0; i < 1000; ++i) {
            const float x = -2.2f + 4.4f * static_cast<float>((i * 37) % 100) / 100.0f;
            const float z = -0.8f + 5.6f * static_cast<float>((i * 53) % 100) / 100.0f;
            screenPoints.push_back(camera->WorldToScreenPoint({x, 0.1f, z}));
        }
        scene.RunFrame(1.0f / 60);
    }
};

void BM_RaycastFromScreen1000OnBoard(benchmark::State& state) {
    Board board;
    int hits = 0;
    auto castAll = [&] {
        for (const Vector3& p : board.screenPoints) {
            RaycastHit hit;
            if (Physics::Raycast(Camera::main()->ScreenPointToRay(p), hit, 100)) ++hits;
        }
    };
    castAll();  // warm: Bullet's traversal stack grows once
    hits = 0;
    // Counted over plain passes, apart from the benchmark library's own bookkeeping.
    bench::AllocationScope allocations;
    for (int pass = 0; pass < 10; ++pass) castAll();
    const double allocsPerCast = static_cast<double>(allocations.count()) / 10000.0;
    const double hitFraction = hits / 10000.0;
    uint64_t casts = 0;
    for (auto _ : state) {
        castAll();
        casts += board.screenPoints.size();
    }
    benchmark::DoNotOptimize(hits);
    state.counters["ns_per_cast"] = benchmark::Counter(
        static_cast<double>(casts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_cast"] = allocsPerCast;
    state.counters["hit_fraction"] = hitFraction;
    // Over the board and around it: most rays hit a cell, some pass beside the board.
    if (hitFraction <= 0.5 || hitFraction >= 1)
        state.SkipWithError("not most rays on the board, some beside it");
}
BENCHMARK(BM_RaycastFromScreen1000OnBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
