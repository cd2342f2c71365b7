#pragma once
// What the frame loop needs from the machine it runs on: input for the next frame, the length
// of that frame, and presenting it. One implementation per backend: HeadlessPlatform here, the
// SDL2 window in SdlPlatform.
#include <string>

#include "engine/core/Input.h"

namespace engine {

class Platform {
  public:
    virtual ~Platform() = default;

    // Writes this frame's input and screen size. False when the user asked to quit.
    virtual bool PollEvents(InputState& input, ScreenState& screen) = 0;
    // The unscaled length of the frame about to run, in seconds.
    virtual float NextDelta() = 0;
    // After the frame: show it and, in a window, set when the next one may start to keep the
    // target frame rate.
    virtual void Present(int targetFrameRate) { (void)targetFrameRate; }
    // Before a frame: waits until the pace set by the last Present lets it start. The wait
    // belongs to the frame that follows, so a run that ends after a frame ends at once.
    virtual void AwaitNextFrame() {}
    virtual bool hasWindow() const { return false; }
    // Between full screen and a window (or the page's own box); nothing without a screen.
    virtual void ToggleFullScreen() {}
    // Writes the last presented frame as a PNG; false with a message when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) {
        (void)path;
        error = "this platform draws nothing";
        return false;
    }
};

}  // namespace engine
