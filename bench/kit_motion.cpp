// One headless frame of the kit's motion components at work: a snake of 20 parts running and
// turning, a shaken camera rig whose trauma is held up, a rotator, and a tipped body kept
// upright by the stabilizer while its own gravity holds it on a ground. Reports allocations
// per frame, and refuses the figure when the scene is not doing what its name says.
#include <benchmark/benchmark.h>

#include "bench/support/CountAllocations.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kit/motion/CustomGravity.h"
#include "kit/motion/RigidbodyRotationStabilizer.h"
#include "kit/motion/Rotator.h"
#include "kit/motion/ShakeableTransform.h"
#include "kit/motion/SnakeMovement.h"

namespace {

using namespace ::kit;

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kSnakeParts = 20;

struct MotionScene {
    Scene scene;
    SnakeMovement* snake = nullptr;
    ShakeableTransform* shake = nullptr;
    Rigidbody* body = nullptr;

    MotionScene() {
        const Template& part = scene.RegisterTemplate("Part", [](SceneObject&) {});
        SceneObject& snakeRoot = scene.Build("Snake", [&](SceneObject& root) {
            SceneObject& head = scene.CreateObject("Head", &root.transform());
            snake = &root.AddComponent<SnakeMovement>();
            snake->bodyParts = {Ref<SceneObject>(head)};
            snake->beginSize = kSnakeParts;
            snake->bodyPartTemplate = &part;
        });
        (void)snakeRoot;
        SceneObject& rig = scene.CreateObject("Rig");
        scene.Build(
            "Camera",
            [&](SceneObject& root) {
                shake = &root.AddComponent<ShakeableTransform>();
                shake->recoverySpeed = 0;
                shake->trauma = 0.8f;
            },
            &rig.transform());
        scene.Build("Fan", [](SceneObject& root) { root.AddComponent<Rotator>().speedFactor = 1; });
        SceneObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({50, 1, 50});
        scene.Build("Crate", [&](SceneObject& root) {
            root.transform().SetPosition({3, 1, 0});
            root.transform().SetRotation(math::Euler(0, 0, 40));
            root.AddComponent<BoxCollider>();
            body = &root.AddComponent<Rigidbody>();
            body->SetUseGravity(false);
            root.AddComponent<CustomGravity>();
            root.AddComponent<RigidbodyRotationStabilizer>();
        });
        // The snake grows, the crate lands and every buffer reaches its working size.
        for (int i = 0; i < 120; ++i) scene.RunFrame(kFrame);
    }
};

void BM_KitMotionFrame(benchmark::State& state) {
    MotionScene s;
    const Vector3 headBefore = s.snake->bodyParts[0]->transform().position();
    bench::RunCountingAllocations(state, "allocs_per_frame", [&] {
        // Turning all the way: the axis reads the held key.
        s.scene.input().SetKey(Key::Right, true);
        s.scene.RunFrame(kFrame);
    });
    const Vector3 headAfter = s.snake->bodyParts[0]->transform().position();
    if (s.snake->bodyParts.size() != kSnakeParts || headAfter == headBefore)
        state.SkipWithError("the snake is not running with its parts");
    if (!(s.shake->trauma > 0) || s.shake->transform().localPosition() == Vector3(0))
        state.SkipWithError("the rig is not shaking");
    if (math::Angle(s.body->transform().up(), {0, 1, 0}) > 5)
        state.SkipWithError("the crate did not come upright");
}
BENCHMARK(BM_KitMotionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
