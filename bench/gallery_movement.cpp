// One headless frame of the gallery's "movement" stage with a finger on the screen: the
// floating joystick read and drawn, the character's body run by it (with its own gravity, on
// the playground's ramps and boxes), the simple follower chasing it, the pickup floating and
// spinning, the readouts rewritten. The finger circles, so the stick, the body and the camera
// move in every frame. Reports allocations per frame, and refuses the figure when the stage is
// not doing what its name says.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/CountAllocations.h"
#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryScene.h"
#include "content/gallery/StageList.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
// The finger circles 80 pixels round the middle of the lower screen, a turn every 3 seconds.
constexpr float kRadius = 80, kTurnsPerSecond = 1.0f / 3;
const Vector2 kCentre{270, 360};

struct MovementStage {
    MemoryPreferenceStore prefs;
    Scene scene;
    content::gallery::Gallery* gallery = nullptr;
    float time = 0;

    MovementStage() {
        PreferenceStore::SetCurrent(&prefs);
        gallery =
            &content::gallery::BuildGallery(scene, content::gallery::FindGalleryStage("movement"));
        scene.RunFrame(kFrame);
        PointerState& p = scene.input().pointer;
        p.position = Finger();
        p.held = p.down = true;
        // The character settles and runs, the camera catches up, every buffer reaches its size.
        for (int i = 0; i < 180; ++i) Frame();
    }
    ~MovementStage() { PreferenceStore::SetCurrent(nullptr); }

    Vector2 Finger() const {
        const float a = 2 * 3.14159265f * kTurnsPerSecond * time;
        return kCentre + kRadius * Vector2(std::cos(a), std::sin(a));
    }
    void Frame() {
        time += kFrame;
        PointerState& p = scene.input().pointer;
        p.position = Finger();
        p.held = true;
        scene.RunFrame(kFrame);
    }
};

void BM_GalleryMovementFrame(benchmark::State& state) {
    MovementStage s;
    const nlohmann::json before = s.gallery->Dump()["movement"];
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] { s.Frame(); });
    const nlohmann::json after = s.gallery->Dump()["movement"];
    if (after["joystick"]["hasMoved"] != true) state.SkipWithError("the joystick is not held");
    const auto speed = std::hypot(after["body"]["velocity"][0].get<float>(),
                                  after["body"]["velocity"][2].get<float>());
    if (speed < 3 || after["body"]["position"] == before["body"]["position"])
        state.SkipWithError("the character is not running");
    if (after["camera"]["position"] == before["camera"]["position"])
        state.SkipWithError("the camera is not following");
}
BENCHMARK(BM_GalleryMovementFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
