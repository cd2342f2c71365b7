#pragma once
// A headless game for tests: a scene, an in-memory preference store, the headless platform
// and the frame loop. Step frames at a chosen delta, drive the pointer, read state. Its store
// and the backends a fixture passes are installed as a run's are (RunBackends), for the
// harness's life.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/RunBackends.h"

namespace engine::testing {

class Harness {
  public:
    explicit Harness(float step = 1.0f / 60.0f, RunBackends backends = {});
    ~Harness();

    Scene& scene() { return scene_; }
    HeadlessPlatform& platform() { return platform_; }
    Application& app() { return app_; }
    MemoryPreferenceStore& prefs() { return prefs_; }

    void Step(int frames = 1);
    // Runs frames until at least `seconds` of scaled game time have passed.
    void StepSeconds(float seconds);
    // Runs frames until `done` holds; false if it still does not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);

    // Pointer at screen pixels (origin bottom-left); each call runs one frame.
    void Press(Vector2 at);
    void MoveTo(Vector2 at);
    void Release(Vector2 at);

    float time() const { return static_cast<float>(scene_.clock().time); }
    uint64_t frame() const { return scene_.clock().frameCount; }

  private:
    Scene scene_;
    MemoryPreferenceStore prefs_;
    HeadlessPlatform platform_;
    Application app_;
    InstalledBackends backends_;
};

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;

  private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine::testing
