/*
 * Runs the program one frame at a time: wait, poll input, lay any overrides over it, run the
 * scene, present. Run, RunFrames and RunUntil all loop on Frame, and once quit_ is set it returns
 * false without doing anything more.
 */
#include "engine/platform/Application.h"

namespace engine {

bool Application::Frame() {
    if (quit_) return false;
    platform_.AwaitNextFrame();
    scene_.MakeCurrent();
    InputState& input = scene_.input();
    // Copied before polling, which writes into the same InputState; the press and release edges
    // below compare against these.
    const bool wasHeld = input.pointer.held;
    const Vector2 wasAt = input.pointer.position;
    const auto keysWereHeld = input.keysHeld;
    if (!platform_.PollEvents(input, scene_.screen())) {
        quit_ = true;
        return false;
    }
    if (override_) {
        PointerState& p = input.pointer;
        p.position = overridePosition_;
        p.held = overrideHeld_;
        // True only in the first overridden frame of a press: by the next one wasHeld is already
        // true.
        p.down = overrideHeld_ && !wasHeld;
        p.up = !overrideHeld_ && wasHeld;
    }
    input.KeepPointerOn(scene_.screen(), wasAt);
    // An overridden key sees no transition from the platform, only the override's own.
    for (size_t k = 0; k < keyOverridden_.size(); ++k) {
        if (!keyOverridden_[k]) continue;
        input.keysHeld[k] = keysWereHeld[k];
        input.keysDown[k] = input.keysUp[k] = false;
        input.SetKey(static_cast<Key>(k), keyOverrideHeld_[k]);
    }
    scene_.RunFrame(platform_.NextDelta());
    platform_.Present(scene_.clock().targetFrameRate);
    // The frame that asks to quit still counts as run; the next call returns false.
    if (scene_.quitRequested()) quit_ = true;
    return true;
}

void Application::OverridePointer(Vector2 position, bool held) {
    override_ = true;
    overridePosition_ = position;
    overrideHeld_ = held;
}

void Application::OverrideKey(Key key, bool held) {
    keyOverridden_[static_cast<size_t>(key)] = true;
    keyOverrideHeld_[static_cast<size_t>(key)] = held;
}

void Application::ClearKeyOverride(Key key) {
    keyOverridden_[static_cast<size_t>(key)] = false;
}

uint64_t Application::RunFrames(uint64_t count) {
    uint64_t n = 0;
    while (n < count && Frame()) ++n;
    return n;
}

bool Application::RunUntil(const std::function<bool()>& done, uint64_t maxFrames) {
    for (uint64_t n = 0; n < maxFrames; ++n) {
        // The condition is tested only after a frame, so one that already holds still costs a
        // frame, and maxFrames of 0 returns false.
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
