// One frame of a scene with 1,000 updating components and 200 waiting routines; an event raise
// with 10 handlers. Reports allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace {

// Both benchmarks follow one pattern: build a scene, run it past its start-up work, count
// allocations per pass through RunCountingAllocations, then check from the components' own tallies
// that the work really happened. A failed check ends in SkipWithError, so a figure for idle
// components is not reported.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime() * 90.0f; }
};

struct Waiter : engine::Component {
    int wakes = 0;
    engine::Routine Loop() {
        for (;;) {
            // At 1/60 s a frame, the half-second wait spans about 30 frames, so most frames only
            // test the waiting routines.
            co_await engine::WaitForSeconds{0.5f};
            ++wakes;
        }
    }
};

void BM_Frame1000Components200Routines(benchmark::State& state) {
    engine::Scene scene;
    std::vector<Spinner*> spinners;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 1000; ++i)
        spinners.push_back(&scene.CreateObject("spinner").AddComponent<Spinner>());
    for (int i = 0; i < 200; ++i) {
        auto& w = scene.CreateObject("waiter").AddComponent<Waiter>();
        w.StartRoutine(w.Loop());
        waiters.push_back(&w);
    }
    // 120 frames are two seconds, about four wakes per routine.
    for (int i = 0; i < 120; ++i) scene.RunFrame(1.0f / 60);  // warm: started, routines cycled
    const float angleBefore = spinners.front()->angle;
    const int wakesBefore = waiters.front()->wakes;
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] { scene.RunFrame(1.0f / 60); });
    // Every component updated in every frame, every routine still waiting and waking.
    const bool updated = std::all_of(spinners.begin(), spinners.end(), [&](const Spinner* s) {
        // Exact float equality holds because every spinner starts at 0 and adds the same steps in
        // the same order.
        return s->angle == spinners.front()->angle && s->angle > angleBefore;
    });
    const bool waiting = std::all_of(waiters.begin(), waiters.end(), [&](const Waiter* w) {
        return w->wakes == waiters.front()->wakes;
    });
    // Runs under 30 frames last less than one wait and may rightly see no wake, so only longer
    // ones must show one.
    if (!updated || !waiting || (state.iterations() >= 30 && waiters.front()->wakes == wakesBefore))
        state.SkipWithError("not 1,000 updating components and 200 waking routines");
}
BENCHMARK(BM_Frame1000Components200Routines)->Unit(benchmark::kMicrosecond);

struct Handler : engine::Component {
    int calls = 0;
    // Adds the payload, so calls equals the number of raises only while 1 is raised.
    void OnEvent(int v) { calls += v; }
};

void BM_EventRaise10Handlers(benchmark::State& state) {
    engine::Scene scene;
    engine::Event<int> event;
    std::vector<Handler*> handlers;
    for (int i = 0; i < 10; ++i) {
        handlers.push_back(&scene.CreateObject("h").AddComponent<Handler>());
        event.Add(handlers.back(), &Handler::OnEvent);
    }
    event.Raise(1);
    bench::RunCountingAllocations(state, "allocs_per_raise", [&] { event.Raise(1); });
    // The extra 1 is the warm-up raise: 1000 iterations must leave 1001 in each handler.
    const auto raises = static_cast<int>(state.iterations()) + 1;
    if (!std::all_of(handlers.begin(), handlers.end(),
                     [&](const Handler* h) { return h->calls == raises; }))
        state.SkipWithError("not every one of the 10 handlers called at every raise");
}
BENCHMARK(BM_EventRaise10Handlers);

}  // namespace

BENCHMARK_MAIN();
