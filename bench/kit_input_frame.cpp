// One headless frame of a runner on the floating joystick: the pointer source, the stick with
// its trailing base, the runner's physics step (turn, speed curve, velocity change) and the
// stick's view on a canvas, with a finger circling wider than the stick's reach, so that the
// base trails it every frame. Reports allocations per frame, and the runner's speed and the
// stick's state at the end; a run where they say otherwise is an error.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/CountAllocations.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "kit/input/JoystickMovement.h"
#include "kit/input/JoystickView.h"
#include "kit/input/MouseInputController.h"

namespace {

using namespace ::kit;

using namespace engine;

struct Playground {
    Scene scene;
    JoystickControl* stick = nullptr;
    Rigidbody* body = nullptr;
    float angle = 0;

    Playground() {
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 8, -9});
        eye.transform().LookAt({0, 0, 0});
        eye.AddComponent<Camera>();
        SceneObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({400, 1, 400});
        auto& source = scene.CreateObject("Pointer").AddComponent<MouseInputController>();
        source.IsInputEnabled = true;
        scene.Build("Stick", [&](SceneObject& o) {
            stick = &o.AddComponent<JoystickControl>();
            stick->_inputController = &source;
        });
        scene.Build("Runner", [&](SceneObject& o) {
            o.transform().SetPosition({0, 1, 0});
            auto& capsule = o.AddComponent<CapsuleCollider>();
            capsule.SetHeight(2);
            body = &o.AddComponent<Rigidbody>();
            body->SetFreezeRotation(true);
            auto& mover = o.AddComponent<JoystickMovement>();
            mover._joystickControl = stick;
            mover._rigidbody = body;
            mover._speedFactor = AnimationCurve::EaseInOut(0, 0, 1, 1);
        });
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        JoystickView::Place(canvas, *stick);
        Frame(true);
    }

    // The finger 80 pixels round the screen's centre, a few degrees further each frame.
    void Frame(bool down = false) {
        angle += 0.05f;
        PointerState& p = scene.input().pointer;
        p.position = {270 + 80 * std::cos(angle), 480 + 80 * std::sin(angle)};
        p.held = true;
        p.down = down;
        p.up = false;
        scene.RunFrame(1.0f / 60);
    }
};

void BM_JoystickRunnerFrame(benchmark::State& state) {
    Playground playground;
    for (int i = 0; i < 120; ++i) playground.Frame();  // warm: lists and Bullet's caches grow
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] { playground.Frame(); });
    const Vector3 v = playground.body->velocity();
    state.counters["runner_speed"] = std::sqrt(v.x * v.x + v.z * v.z);
    state.counters["stick_has_moved"] = playground.stick->HasMoved() ? 1 : 0;
    state.counters["distance_factor"] = playground.stick->DistanceFactor();
    // Running on a stick held beyond its reach, whose base trails the finger.
    if (std::sqrt(v.x * v.x + v.z * v.z) <= 0 || !playground.stick->HasMoved() ||
        playground.stick->DistanceFactor() < 1)
        state.SkipWithError("the runner is not running on a trailing stick");
}
BENCHMARK(BM_JoystickRunnerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
