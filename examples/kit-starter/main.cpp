// kit-starter: a body on a floor, run by the kit's floating joystick and watched by a camera
// that follows it, with a toolkit timer ticking every half second. It runs headless: a finger
// comes down mid-screen, drags to the right and holds, as a player's would, and the program
// reports where the body and the camera went and how often the timer ticked.
//
//   kit_starter [FRAMES]   (default 120: two seconds at 60 frames a second)
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "kit/camera/SimpleCameraFollower.h"
#include "kit/input/JoystickControl.h"
#include "kit/input/JoystickMovement.h"
#include "kit/input/MouseInputController.h"
#include "toolkit/TarnTimer.h"
#include "toolkit/TimerUpdater.h"

namespace {

constexpr engine::Vector3 kStart{0, 1, 0};  // the body's centre, its feet on the floor
constexpr engine::Vector3 kCameraOffset{0, 8, -8};

struct Starter {
    engine::SceneObject* body = nullptr;
    engine::Camera* camera = nullptr;
    int ticks = 0;
    std::shared_ptr<TarnGames::TarnTimer> timer;
};

void BuildScene(engine::Scene& scene, Starter& s) {
    // The ground: a wide box whose top is at y = 0.
    engine::SceneObject& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});

    // The main camera first: the pointer and the stick read it when they wake. It sits above and
    // behind the body's start, and glides after the body once that is there.
    kit::SimpleCameraFollower* follower = nullptr;
    scene.Build("Main Camera", [&](engine::SceneObject& o) {
        o.SetTag("MainCamera");
        o.transform().SetPosition(kStart + kCameraOffset);
        o.transform().SetRotation(engine::math::LookRotation(-kCameraOffset));
        s.camera = &o.AddComponent<engine::Camera>();
        follower = &o.AddComponent<kit::SimpleCameraFollower>();
        follower->_offset = kCameraOffset;
        follower->_smoothTime = 0.25f;
    });

    // The pointer on the camera's input plane, and the floating stick that reads it.
    kit::MouseInputController* pointer = nullptr;
    kit::JoystickControl* stick = nullptr;
    scene.Build("Controls", [&](engine::SceneObject& o) {
        pointer = &o.AddComponent<kit::MouseInputController>();
        pointer->IsInputEnabled = true;
        stick = &o.AddComponent<kit::JoystickControl>();
        stick->_inputController = pointer;
    });

    // The body: a capsule standing on the floor, turned by its mover rather than by contacts.
    s.body = &scene.Build("Runner", [&](engine::SceneObject& o) {
        o.transform().SetPosition(kStart);
        auto& capsule = o.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2);
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetFreezeRotation(true);
        auto& mover = o.AddComponent<kit::JoystickMovement>();
        mover._joystickControl = stick;
        mover._rigidbody = &body;
        mover._speedFactor = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        mover._speed = 4;
    });

    follower->_target = s.body;

    // The toolkit's timers step in the scene's TimerUpdater; this one repeats until stopped.
    scene.CreateObject("Timers").AddComponent<TimerUpdater>();
    s.timer = TarnGames::TarnTimer::Create(0.5f, 0, -1);
    s.timer->OnRepeatStepComplete([&s] { ++s.ticks; });
}

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 120;
    if (frames < 30) {
        std::fprintf(stderr, "usage: kit_starter [FRAMES] (30 or more)\n");
        return 2;
    }
    engine::Scene scene;
    scene.MakeCurrent();
    engine::HeadlessPlatform platform;  // 540 x 960 pixels, 1/60 s a frame
    engine::Application app(platform, scene);
    Starter s;
    BuildScene(scene, s);
    app.RunFrames(1);

    // The finger: down at the middle of the lower half, then 120 pixels to the right, held.
    const engine::Vector2 down{270, 300};
    platform.SetPointer(down, true);
    app.RunFrames(1);
    for (int step = 1; step <= 10; ++step) {
        platform.SetPointer(down + engine::Vector2(12.0f * step, 0), true);
        app.RunFrames(1);
    }
    app.RunFrames(static_cast<uint64_t>(frames - 12));
    platform.SetPointer(down + engine::Vector2(120, 0), false);
    app.RunFrames(1);

    const engine::Vector3 body = s.body->transform().position();
    const engine::Vector3 eye = s.camera->transform().position();
    std::printf("body %.2f %.2f %.2f  camera %.2f %.2f %.2f  ticks %d\n", body.x, body.y, body.z,
                eye.x, eye.y, eye.z, s.ticks);
    // Dragged to the right, the body ran to the right, the camera after it, and the timer ticked
    // about once every half second.
    const float seconds = static_cast<float>(frames) / 60;
    const bool ran = body.x > 1 && eye.x > 0.5f && s.ticks >= static_cast<int>(seconds / 0.5f) - 1;
    if (!ran) std::fprintf(stderr, "kit_starter: the body, the camera or the timer did not move\n");
    scene.DestroyAll();
    return ran ? 0 : 1;
}
