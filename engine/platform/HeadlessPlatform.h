#pragma once
// The platform of tests, benchmarks and automation: no window, a fixed step, time that only
// moves when a frame runs (so a seeded run replays bit for bit), and input injected by code.
#include "engine/core/PointerQueue.h"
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

    // The pointer from the next frame on; down/up follow from the change of `held`. Changes
    // queue as in the window: a press and a release set before one frame reach two frames.
    void SetPointer(Vector2 position, bool held) { pointer_.Set(position, held); }
    void SetKey(Key key, bool held) { keys_[static_cast<size_t>(key)] = held; }
    void RequestQuit() { quit_ = true; }
    // As a window that loses or regains the keyboard focus.
    void SetFocused(bool focused) { focused_ = focused; }

  private:
    float step_;
    int width_, height_;
    PointerQueue pointer_;
    bool keys_[static_cast<size_t>(Key::Count)] = {};
    bool quit_ = false;
    bool focused_ = true;
};

}  // namespace engine
