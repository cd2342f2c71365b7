// One headless frame of the camera kit at work: a character running a circle, chased by a
// simple, a look-at, a third-person and an orbit camera (each on its own camera), the orbit
// turned by a held arrow key, an aspect-ratio scaler re-fitting every frame and a floating
// pickup. Reports microseconds and allocations per steady-state frame; refuses to report when
// a camera did not move.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "kit/camera/CameraAspectRatioScaler.h"
#include "kit/camera/FloatingAnimation.h"
#include "kit/camera/LookAtCameraFollower.h"
#include "kit/camera/OrbitCamera.h"
#include "kit/camera/SimpleCameraFollower.h"
#include "kit/camera/ThirdPersonCameraFollower.h"

namespace {

using namespace ::kit;

using namespace engine;

constexpr float kFrame = 1.0f / 60;

// Runs round a circle of radius 6, facing along its way.
struct CircleRunner : Component {
    float angle = 0;
    void Update() override {
        angle += Time::deltaTime() * 0.8f;
        transform().SetPositionAndRotation({6 * std::sin(angle), 0, 6 * std::cos(angle)},
                                           math::Euler(0, angle * math::kRad2Deg + 90, 0));
    }
};

template <class T, class SetUp>
T& PlaceOnCamera(Scene& scene, const char* name, SetUp setUp) {
    T* component = nullptr;
    scene.Build(name, [&](SceneObject& o) {
        o.transform().SetPosition({0, 11, -10});
        component = &o.AddComponent<T>();
        setUp(*component);
    });
    return *component;
}

void BM_CameraKitFrame(benchmark::State& state) {
    Scene scene;
    SceneObject& character = scene.CreateObject("Character");
    character.AddComponent<CircleRunner>();
    scene.Build("Main", [](SceneObject& o) {
        o.SetTag("MainCamera");
        o.AddComponent<Camera>();
        auto& scaler = o.AddComponent<CameraAspectRatioScaler>();
        scaler._referenceResolution = {1080, 1920};
        scaler._alwaysUpdate = true;
    });
    auto& simple = PlaceOnCamera<SimpleCameraFollower>(
        scene, "Simple", [&](SimpleCameraFollower& f) { f._target = &character; });
    auto& lookAt =
        PlaceOnCamera<LookAtCameraFollower>(scene, "LookAt", [&](LookAtCameraFollower& f) {
            f._target = &character;
            f._shouldFollow = f._shouldLookAt = f._followRotationY = true;
        });
    auto& thirdPerson = PlaceOnCamera<ThirdPersonCameraFollower>(scene, "ThirdPerson",
                                                                 [&](ThirdPersonCameraFollower& f) {
                                                                     f._target = &character;
                                                                     f._offset = {0, 3, -6};
                                                                     f._minMaxY = FloatRange(2, 4);
                                                                 });
    auto& orbit =
        PlaceOnCamera<OrbitCamera>(scene, "Orbit", [&](OrbitCamera& f) { f.focus = &character; });
    scene.Build("Pickup", [](SceneObject& o) { o.AddComponent<FloatingAnimation>(); });
    scene.input().SetKey(Key::Right, true);

    const Transform* cameras[] = {&simple.transform(), &lookAt.transform(),
                                  &thirdPerson.transform(), &orbit.transform()};
    for (int i = 0; i < 120; ++i) scene.RunFrame(kFrame);  // warm: started, tween pooled
    Vector3 before[4];
    for (int i = 0; i < 4; ++i) before[i] = cameras[i]->position();

    bench::AllocationScope allocations;
    constexpr int kCounted = 600;
    for (int i = 0; i < kCounted; ++i) scene.RunFrame(kFrame);
    const double allocationsPerFrame = static_cast<double>(allocations.count()) / kCounted;

    for (int i = 0; i < 4; ++i)
        if (math::Distance(before[i], cameras[i]->position()) < 0.1f) {
            state.SkipWithError("a camera did not follow the character");
            return;
        }
    for (auto _ : state) scene.RunFrame(kFrame);
    state.counters["allocs_per_frame"] = allocationsPerFrame;
}
BENCHMARK(BM_CameraKitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
