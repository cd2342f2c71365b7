#pragma once
// The loop: platform events, one scene frame, present; over and over.
#include <bitset>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace engine {

class Application {
  public:
    Application(Platform& platform, Scene& scene) : platform_(platform), scene_(scene) {}

    // One frame. False once the platform or the game asked to quit (the frame is not run).
    bool Frame();
    // Returns the number of frames run.
    uint64_t RunFrames(uint64_t count);
    // Runs until `done` holds after a frame, or `maxFrames` have run; true when `done` held.
    bool RunUntil(const std::function<bool()>& done, uint64_t maxFrames);
    void Run();  // until quit

    // Automation drives the pointer through here, over whatever the platform reported: from
    // the next frame on the pointer is at `position`, held or not, until cleared.
    void OverridePointer(Vector2 position, bool held);
    void ClearPointerOverride() { override_ = false; }
    // Likewise for one key: from the next frame on it reads held or not, whatever the platform
    // reports, until cleared; clearing hands it back to the platform without a transition of
    // its own when both agree.
    void OverrideKey(Key key, bool held);
    void ClearKeyOverride(Key key);
    Vector2 pointerPosition() const { return scene_.input().pointer.position; }

    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    Platform& platform() { return platform_; }
    Scene& scene() { return scene_; }

  private:
    Platform& platform_;
    Scene& scene_;
    bool quit_ = false;
    bool override_ = false;
    Vector2 overridePosition_{0};
    bool overrideHeld_ = false;
    std::bitset<static_cast<size_t>(Key::Count)> keyOverridden_, keyOverrideHeld_;
};

}  // namespace engine
