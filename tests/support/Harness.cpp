/*
 * Runs a headless scene frame by frame for tests and captures log lines. The stepping and pointer
 * calls all go through the application's frame loop, so a pointer change is seen by the very frame
 * that the call runs.
 */
#include "tests/support/Harness.h"

namespace engine::testing {

namespace {
// A store passed by the fixture wins; the harness's own fills only an empty slot.
RunBackends WithStore(RunBackends backends, PreferenceStore& store) {
    if (!backends.preferences) backends.preferences = &store;
    return backends;
}
}  // namespace

Harness::Harness(float step, RunBackends backends)
    : platform_(step), app_(platform_, scene_), backends_(WithStore(backends, prefs_)) {
    scene_.MakeCurrent();
}

// The scene goes while the backends are still in: its objects' last calls reach them.
Harness::~Harness() {
    scene_.DestroyAll();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_.Frame();
}

void Harness::StepSeconds(float seconds) {
    // The microsecond of slack saves an extra frame when summed steps land a hair short.
    const double until = scene_.clock().time + seconds - 1e-6;
    while (scene_.clock().time < until) app_.Frame();
}

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        app_.Frame();
    }
    // The loop tests before each frame, so the last frame's effect is seen only here.
    return done();
}

void Harness::Press(Vector2 at) {
    platform_.SetPointer(at, true);
    app_.Frame();
}
void Harness::MoveTo(Vector2 at) {
    platform_.SetPointer(at, true);
    app_.Frame();
}
void Harness::Release(Vector2 at) {
    platform_.SetPointer(at, false);
    app_.Frame();
}

LogCapture::LogCapture() {
    // The replaced sink is kept for the destructor to put back.
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        lines_.push_back(std::string(ToString(level)) + ": " + std::string(message));
    });
}
LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine::testing
