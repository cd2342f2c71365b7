// The pointer hit test over a canvas of 200 elements (nested panels of buttons, a few turned),
// and a whole pointer step (layout of every element, hit test, notifications). Reports
// allocations per call.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// A scene with the event system obtained from it; the constructor sets events and runs one frame,
// so elements() can follow at once.
struct Hud {
    Scene scene;
    EventSystem* events = nullptr;

    Hud() {
        SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        // A full-screen backdrop, 19 panels of 9 buttons and a bar of 9 buttons: 200 elements.
        SceneObject& backdrop = scene.CreateObject("Backdrop", &root.transform());
        backdrop.AddComponent<RectTransform>().SetAnchors({0, 0}, {1, 1});
        backdrop.AddComponent<Image>();
        for (int p = 0; p < 19; ++p) {
            SceneObject& panel = scene.CreateObject("Panel", &root.transform());
            auto& prt = panel.AddComponent<RectTransform>();
            prt.SetSizeDelta({500, 300});
            // Two columns at x -260 and 260, ten rows from y -850 to 860; at 300 high and 190
            // apart, panels in a column overlap, so one point can lie in several.
            prt.SetAnchoredPosition(
                {static_cast<float>((p % 2) * 520 - 260), static_cast<float>((p / 2) * 190 - 850)});
            panel.AddComponent<Image>();
            // Panels 0, 5, 10 and 15; their buttons turn with them as children, so the hit test
            // also meets rectangles that are not axis-aligned.
            if (p % 5 == 0) panel.transform().SetLocalEulerAngles({0, 0, 10});
            for (int b = 0; b < 9; ++b) {
                SceneObject& button = scene.CreateObject("Button", &panel.transform());
                auto& brt = button.AddComponent<RectTransform>();
                brt.SetSizeDelta({150, 80});
                // Columns at -160, 0, 160 and rows at -90, 0, 90: button 5 sits at (160, 0). With
                // buttons of 150 by 80, gaps of 10 remain.
                brt.SetAnchoredPosition({static_cast<float>((b % 3) * 160 - 160),
                                         static_cast<float>((b / 3) * 90 - 90)});
                button.AddComponent<Image>();
                button.AddComponent<Button>();
            }
        }
        for (int b = 0; b < 9; ++b) {
            SceneObject& button = scene.CreateObject("BarButton", &root.transform());
            auto& brt = button.AddComponent<RectTransform>();
            brt.SetSizeDelta({110, 110});
            brt.SetAnchoredPosition({static_cast<float>(b * 120 - 480), 880});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
        }
        events = &EventSystem::Of(scene);
        scene.RunFrame(1.0f / 60);
    }

    size_t elements() const {
        size_t items = 0;
        for (Canvas* c : events->canvases()) items += c->items().size();
        return items;
    }
};

// The premise of the names: 200 elements, and pointers that land on them.
void CheckHud(benchmark::State& state, const Hud& hud, uint64_t hits) {
    if (hud.elements() != 200 || hits == 0)
        state.SkipWithError("not 200 elements under the pointer");
}

// Spreads pointers over x 0 to 539 and y 0 to 959 in a fixed order: i = 20 gives 740 % 540 = 200
// and 1060 % 960 = 100. The points repeat after 8640 steps, the least common multiple of 540 and
// 960.
Vector2 Point(uint64_t i) {
    return {static_cast<float>((i * 37) % 540), static_cast<float>((i * 53) % 960)};
}

void BM_PointerHitTest200Elements(benchmark::State& state) {
    Hud hud;
    uint64_t hits = 0;
    bench::AllocationScope allocations;  // over plain calls, apart from the library's bookkeeping
    // 10,000 calls pass through the full cycle of 8640 points; each hit adds 1 to the total that
    // CheckHud tests at the end.
    for (uint64_t k = 0; k < 10000; ++k) hits += hud.events->Raycast(Point(k)) != nullptr;
    const double allocsPerTest = static_cast<double>(allocations.count()) / 10000.0;
    uint64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hud.events->Raycast(Point(i++)));
    state.counters["elements"] = static_cast<double>(hud.elements());
    state.counters["allocs_per_test"] = allocsPerTest;
    CheckHud(state, hud, hits);
}
BENCHMARK(BM_PointerHitTest200Elements);

void BM_PointerStepWithLayout200Elements(benchmark::State& state) {
    Hud hud;
    uint64_t i = 0;
    // Point(0) is used up here, so the loop counts on from 1 and i ends as the number of steps,
    // the divisor for allocs_per_step.
    hud.events->Process(Point(0), true, true, false);
    bench::AllocationScope allocations;
    for (auto _ : state) {
        hud.events->UpdateCanvases();
        hud.events->Process(Point(++i), false, true, false);
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations.count()) / static_cast<double>(i);
    // The condition becomes 0 or 1 hits; a pointer on an object at the last point is enough.
    CheckHud(state, hud, hud.events->IsPointerOverGameObject() || hud.events->Raycast(Point(i)));
}
BENCHMARK(BM_PointerStepWithLayout200Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
