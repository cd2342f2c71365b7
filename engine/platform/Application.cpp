#include "engine/platform/Application.h"

namespace engine {

bool Application::Frame() {
    if (quit_) return false;
    scene_.MakeCurrent();
    InputState& input = scene_.input();
    const bool wasHeld = input.pointer.held;
    if (!platform_.PollEvents(input, scene_.screen())) {
        quit_ = true;
        return false;
    }
    if (override_) {
        PointerState& p = input.pointer;
        p.position = overridePosition_;
        p.held = overrideHeld_;
        p.down = overrideHeld_ && !wasHeld;
        p.up = !overrideHeld_ && wasHeld;
    }
    scene_.RunFrame(platform_.NextDelta());
    platform_.Present(scene_.clock().targetFrameRate);
    if (scene_.quitRequested()) quit_ = true;
    return true;
}

void Application::OverridePointer(Vector2 position, bool held) {
    override_ = true;
    overridePosition_ = position;
    overrideHeld_ = held;
}

uint64_t Application::RunFrames(uint64_t count) {
    uint64_t n = 0;
    while (n < count && Frame()) ++n;
    return n;
}

bool Application::RunUntil(const std::function<bool()>& done, uint64_t maxFrames) {
    for (uint64_t n = 0; n < maxFrames; ++n) {
        if (!Frame()) return false;
        if (done()) return true;
    }
    return false;
}

void Application::Run() {
    while (Frame()) {
    }
}

}  // namespace engine
