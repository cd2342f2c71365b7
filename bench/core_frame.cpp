// One frame of a scene with 1,000 updating components and 200 waiting routines; an event raise
// with 10 handlers. Reports allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "bench/support/CountAllocations.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace {

// Each frame adds deltaTime times 90 to the angle, 1.5 at 1/60 s; nothing wraps it.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
};

struct Waiter : engine::Component {
    int wakes = 0;
    // Never returns, so every started routine stays alive for the whole run. At 1/60 s a frame, a
    // 0.5 s wait spans about 30 frames.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitForSeconds{0.5f};
            ++wakes;
        }
    }
};

void BM_Frame1000Components200Routines(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 1000; ++i) scene.CreateObject("spinner").AddComponent<Spinner>();
    for (int i = 0; i < 200; ++i) {
        auto& w = scene.CreateObject("waiter").AddComponent<Waiter>();
        w.StartRoutine(w.Loop());
    }
    // 120 frames make 2 s, about four 0.5 s waits for each routine, so start-up allocations stay
    // out of the count.
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60);  // warm: started, routines cycled
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] { scene.RunFrame(1.0f / 60); });
}
BENCHMARK(BM_Frame1000Components200Routines)->Unit(benchmark::kMicrosecond);

struct Handler : engine::Component {
    int calls = 0;
    void OnEvent(int v) { calls += v; }
};

void BM_EventRaise10Handlers(benchmark::State& state) {
    engine::Scene scene;
    // Declared after the scene, so it is destroyed first, while the handlers it was given still
    // exist.
    engine::Event<int> event;
    for (int i = 0; i < 10; ++i)
        event.Add(&scene.CreateObject("h").AddComponent<Handler>(), &Handler::OnEvent);
    // Raised once before counting, so whatever only a first raise allocates is left out of the
    // figure.
    event.Raise(1);
    bench::RunCountingAllocations(state, "allocs_per_raise", [&] { event.Raise(1); });
}
BENCHMARK(BM_EventRaise10Handlers);

}  // namespace

BENCHMARK_MAIN();
