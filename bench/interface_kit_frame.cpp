// Frames of the interface kit's two per-frame parts, each in a scene of its own with its HUD
// canvas, run as the game runs them (Scene::RunFrame: input, pointer step with the canvas
// layout, updates, tweens, after-updates; nothing is drawn headless):
//   - the race stage's group with 8 bars, one racer re-aimed every frame (its kept slide tween
//     re-targeted), so that the leader keeps changing and the marker moves every few searches;
//     once on its canvas (the whole frame) and once without one (the group's own share);
//   - the radar with its target circling far outside the view, so that the indicator is placed,
//     turned and filled every frame.
// Each reports allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "bench/support/CountAllocations.h"
#include "content/hud/RaceProgressGroup.h"
#include "content/hud/RadarIndicator.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/LevelProgressController.h"
#include "ui/ProgressGroupFirstPlaceHandler.h"
#include "ui/RadarManager.h"

namespace {

using engine::SceneObject;

constexpr float kFrame = 1.0f / 60;

SceneObject& HudCanvas(engine::Scene& scene, SceneObject& root) {
    SceneObject& hud = scene.CreateObject("HUD", &root.transform());
    hud.AddComponent<engine::RectTransform>();
    hud.AddComponent<engine::Canvas>().SetScaleMode(engine::CanvasScaleMode::Expand);
    return hud;
}

// The race group with `kBars` bars, under a HUD canvas or under a plain object (no layout).
class Race {
  public:
    static constexpr int kBars = 8;

    explicit Race(bool onCanvas) {
        scene_.MakeCurrent();
        std::array<engine::Color, kBars> colors;
        std::array<std::string, kBars> names;
        for (int i = 0; i < kBars; ++i) {
            colors[i] = engine::Color::Hex(0x203040u + 0x1A2B3Cu * static_cast<uint32_t>(i));
            names[i] = i == 0 ? "You" : "B" + std::to_string(i);
        }
        scene_.Build("Stage", [&](SceneObject& root) {
            SceneObject& parent = onCanvas ? HudCanvas(scene_, root) : root;
            refs_ = content::BuildRaceProgressGroup(parent, {0, -300}, colors, names);
        });
        for (int i = 0; i < 600; ++i) Frame();  // every tween made, every list at its size
    }
    // Every racer heads for its own goal; each frame one of them is sent a little further, so
    // the order changes all the time.
    void Frame() {
        const int racer = frame_ % kBars;
        sent_[racer] = std::fmod(sent_[racer] + 0.013f * static_cast<float>(racer + 1), 1.0f);
        refs_.bars[racer]->SetProgress(sent_[racer], true);
        scene_.RunFrame(kFrame);
        ++frame_;
        const int leader = refs_.firstPlace->_currentFirstPlaceIndex;
        moves_ += leader != leader_;
        leader_ = leader;
    }
    // The marker's moves per 1000 frames while timed: the search found new leaders, so its
    // whole path ran. The warm-up alone moves it several times.
    void Report(benchmark::State& state) const {
        if (moves_ == 0) state.SkipWithError("the marker never moved");
        const double frames = static_cast<double>(frame_ - framesBeforeTiming_);
        state.counters["marker_moves_per_1000_frames"] =
            frames > 0 ? 1000.0 * static_cast<double>(moves_ - movesBeforeTiming_) / frames : 0;
    }
    void StartTiming() {
        movesBeforeTiming_ = moves_;
        framesBeforeTiming_ = frame_;
    }

  private:
    engine::Scene scene_;
    content::RaceGroupRefs refs_;
    std::array<float, kBars> sent_{};
    int frame_ = 0, framesBeforeTiming_ = 0, leader_ = -1;
    uint64_t moves_ = 0, movesBeforeTiming_ = 0;
};

// The whole frame, the canvas's layout of the group's 73 elements included.
void BM_RaceStageFrameEightBars(benchmark::State& state) {
    Race race(true);
    race.StartTiming();
    bench::RunCountingAllocations(state, "allocs_per_frame", [&race] { race.Frame(); });
    race.Report(state);
}
BENCHMARK(BM_RaceStageFrameEightBars)->Unit(benchmark::kMicrosecond);

// The group's own part of that frame: the leader search every fifth frame, the slide tweens and
// the sliders, without a canvas to lay them out.
void BM_RaceGroupOwnWorkEightBars(benchmark::State& state) {
    Race race(false);
    race.StartTiming();
    bench::RunCountingAllocations(state, "allocs_per_frame", [&race] { race.Frame(); });
    race.Report(state);
}
BENCHMARK(BM_RaceGroupOwnWorkEightBars)->Unit(benchmark::kMicrosecond);

void BM_RadarFrameTargetOffScreen(benchmark::State& state) {
    engine::Scene scene;
    scene.MakeCurrent();
    RadarManager* radar = nullptr;
    SceneObject* target = nullptr;
    scene.Build("Stage", [&](SceneObject& root) {
        SceneObject& eye = scene.CreateObject("Main Camera", &root.transform());
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 13, -8});
        eye.transform().LookAt({0, 0, 0});
        eye.AddComponent<engine::Camera>();
        SceneObject& player = scene.CreateObject("Player", &root.transform());
        target = &scene.CreateObject("Target", &root.transform());
        radar = &content::BuildRadarIndicator(HudCanvas(scene, root));
        radar->_player = &player;
        radar->_target = target;
    });
    const engine::Image* arrow = radar->_images.front().get();
    int frame = 0, shown = 0;
    const auto step = [&] {
        const float angle = 0.02f * static_cast<float>(frame++);
        target->transform().SetPosition({60 * std::cos(angle), 0, 60 * std::sin(angle)});
        scene.RunFrame(kFrame);
        shown += arrow->enabled();
    };
    for (int i = 0; i < 120; ++i) step();
    const int warm = frame, shownWarm = shown;
    bench::RunCountingAllocations(state, "allocs_per_frame", step);
    // Every frame placed the indicator: the whole path ran.
    state.counters["shown_fraction"] =
        frame > warm ? static_cast<double>(shown - shownWarm) / (frame - warm) : 0;
    if (shown != frame) state.SkipWithError("the indicator was hidden in some frame");
}
BENCHMARK(BM_RadarFrameTargetOffScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
