// The drawing layer's costs: a whole window frame of a small lit scene (needs a display or
// SDL's off-screen driver; skipped when no GL context opens) and one in which nothing changes
// (kept, not drawn), and the CPU parts on their own:
// gathering and sorting a draw list, stepping particles, laying out text, building a canvas.
// Each reports heap allocations per steady-state iteration.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/support/CountAllocations.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace {

using namespace engine;

// The lit tiles and balls; with `moving`, looping sparks and a world text as well.
void BuildScene(Scene& scene, bool moving = true) {
    scene.GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
        view.camera = LookAtCamera({0, 11, -9.5f}, {0, 0, 0.8f}, 50, static_cast<float>(w) / h);
        return true;
    });
    auto ground = std::make_shared<Material>("Ground", Color::Hex(0x6DBE45));
    MeshPtr tile = MeshBuilder().Box({1.9f, 0.2f, 1.9f}).Build();
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 3; ++z) {
            SceneObject& t = scene.CreateObject("Tile");
            t.transform().SetPosition({x * 2.0f, -0.1f, z * 2.0f});
            t.AddComponent<MeshRenderer>(tile, ground);
        }
    MeshPtr ball = MeshBuilder().Sphere(0.6f).Build();
    for (int i = 0; i < 6; ++i) {
        SceneObject& o = scene.CreateObject("Ball");
        o.transform().SetPosition({-2.5f + i, 0.6f, 0});
        o.AddComponent<MeshRenderer>(ball,
                                     std::make_shared<Material>("Ball", Color::Hex(0xE8584A)));
    }
    if (!moving) return;
    ParticleSettings sparks;
    sparks.looping = true;
    sparks.duration = 0.8f;
    sparks.bursts = {{0.0f, 40}};
    sparks.maxParticles = 200;
    scene.CreateObject("Sparks").AddComponent<ParticleSystem>(sparks);
    SceneObject& text = scene.CreateObject("Text");
    text.transform().SetPosition({0, 2, 0});
    text.AddComponent<WorldText>("+14");
}

// Opens the window, builds the small scene (moving or still), lets 30 unpaced frames settle it,
// then hands the running application to `measure`.
template <class Measure>
void InWindowScene(benchmark::State& state, bool moving, Measure measure) {
    SdlPlatformSettings settings;
    settings.savePreferencesOnQuit = false;
    SdlPlatform platform(settings);
    std::string error;
    if (!platform.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Scene scene;
    BuildScene(scene, moving);
    Application app(platform, scene);
    Time::SetTargetFrameRate(1000000);  // no pacing
    app.RunFrames(30);
    measure(app, platform, scene);
}

void BM_WindowFrameSmallScene(benchmark::State& state) {
    InWindowScene(state, true, [&](Application& app, SdlPlatform&, Scene& scene) {
        bench::RunCountingAllocations(state, "allocs_per_frame", [&] { app.Frame(); });
        state.counters["draw_calls"] = scene.GetSystem<RenderSystem>().lastDrawCalls();
    });
}
BENCHMARK(BM_WindowFrameSmallScene)->Unit(benchmark::kMillisecond);

// A window frame in which nothing changes: it is kept, not drawn, and what it costs is the
// gathering and the finding out. Refused when a measured frame was drawn after all.
void BM_WindowFrameKept(benchmark::State& state) {
    InWindowScene(state, false, [&](Application& app, SdlPlatform& platform, Scene&) {
        const uint64_t drawn = platform.renderer().frameNumber();
        bench::RunCountingAllocations(state, "allocs_per_frame", [&] { app.Frame(); });
        if (platform.renderer().frameNumber() != drawn)
            state.SkipWithError("a frame of the still scene was drawn");
    });
}
BENCHMARK(BM_WindowFrameKept)->Unit(benchmark::kMicrosecond);

void BM_DrawListGatherAndSort(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    MeshPtr box = MeshBuilder().Box({1, 1, 1}).Build();
    MeshPtr quad = MeshBuilder().Quad(1, 1).Build();
    std::vector<DrawItem> items;
    for (int i = 0; i < count; ++i) {
        DrawItem item;
        // Items hold raw mesh pointers; box and quad must outlive them. Every fourth item is a
        // transparent quad: 25 of 100, or 250 of 1000.
        item.mesh = i % 4 == 0 ? quad.get() : box.get();
        // 17 and 23 share no factor, so positions repeat only after 391 items: item 391 lands on
        // item 0's place.
        item.model = glm::translate(Matrix4(1.0f), Vector3(i % 17, 0, i % 23));
        item.transparent = i % 4 == 0;
        items.push_back(item);
    }
    DrawList list;
    // This first fill and sort lets the list grow before allocations are counted.
    for (const auto& item : items) list.Add(item);
    list.Sort({0, 10, -10}, glm::normalize(Vector3(0, -1, 1)));
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] {
        // Refilling from items hands the sort the same unsorted order each time, not its own
        // previous result.
        list.Clear();
        for (const auto& item : items) list.Add(item);
        list.Sort({0, 10, -10}, glm::normalize(Vector3(0, -1, 1)));
        benchmark::DoNotOptimize(list.opaque().data());
    });
}
BENCHMARK(BM_DrawListGatherAndSort)->Arg(100)->Arg(1000);

void BM_ParticleStep(benchmark::State& state) {
    ParticleSettings s;
    s.looping = true;
    s.rateOverTime = 200;
    s.maxParticles = 400;
    s.bursts = {{0.0f, 50}};
    ParticleSimulation sim(s);
    sim.Play();
    const Matrix4 at(1.0f);
    // Two simulated seconds: the rate alone asks for 200 × 2 = 400 particles, which equals the
    // cap.
    for (int i = 0; i < 120; ++i) sim.Step(1.0f / 60, at);
    ParticleBatch batch;
    batch.Add(sim, {1, 0, 0}, {0, 1, 0});  // the batch takes its room once, as in the first frame
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] {
        sim.Step(1.0f / 60, at);
        // Without this, each iteration would add its particles to those of the last and the batch
        // would keep growing.
        batch.Clear();
        batch.Add(sim, {1, 0, 0}, {0, 1, 0});
        benchmark::DoNotOptimize(batch.vertices().data());
    });
    state.counters["particles"] = sim.particleCount();
}
BENCHMARK(BM_ParticleStep);

void BM_CanvasWithTexts(benchmark::State& state) {
    FontPtr font = Font::Default();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    // The layouts and the batch live outside the lambda, so each build reuses the same objects.
    TextLayout layouts[8];
    CanvasBatch batch;
    TextStyle style;
    style.size = 36;
    style.alignment = TextAlignment::Center;
    const auto build = [&] {
        batch.Clear();
        for (int i = 0; i < 8; ++i) {
            // Boxes are 80 high at steps of 100, so neighbours don't overlap: the second spans 100
            // to 180, the third starts at 200.
            const Rect box{10.0f, 100.0f * i, 500, 80};
            batch.AddRect(box, Color::Hex(0xFFA51F), 20, {FillMethod::Radial360, 0.7f, 2});
            // Layout is called on every pass although text and box stay the same, so its cost
            // belongs to the figure. It must precede AddText, which reads the result.
            layouts[i].Layout(*font, "Buy Home: 195 coins", style, box);
            batch.AddText(layouts[i], *font, Color::White());
        }
    };
    build();
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] {
        build();
        benchmark::DoNotOptimize(batch.vertices().data());
    });
}
BENCHMARK(BM_CanvasWithTexts);

}  // namespace

BENCHMARK_MAIN();
