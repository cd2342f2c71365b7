#pragma once
// The platform of tests, benchmarks and automation: no window, a fixed step, time that only
// moves when a frame runs (so a seeded run replays bit for bit), and input injected by code.
#include "engine/platform/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(float step = 1.0f / 60.0f, int width = 540, int height = 960)
        : step_(step), width_(width), height_(height) {}

    bool PollEvents(InputState& input, ScreenState& screen) override;
    float NextDelta() override { return step_; }

    void SetStep(float seconds) { step_ = seconds; }
    float step() const { return step_; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    // The pointer as the next frame will see it; down/up follow from the change of `held`.
    void SetPointer(Vector2 position, bool held) {
        pointer_ = position;
        held_ = held;
    }
    void SetKey(Key key, bool held) {
        keys_[static_cast<size_t>(key)] = held;
    }
    void RequestQuit() { quit_ = true; }

private:
    float step_;
    int width_, height_;
    Vector2 pointer_{0};
    bool held_ = false;
    bool keys_[static_cast<size_t>(Key::Count)] = {};
    bool quit_ = false;
};

}  // namespace engine
