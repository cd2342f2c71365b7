#pragma once
// Screenshots of a run without a window (the headless platform): on the first capture it opens
// an OpenGL context of its own through SDL (a hidden window, or SDL's off-screen video driver
// when there is no display) and draws the last frame of the scene into an off-screen
// framebuffer, then writes it as a PNG. Costs nothing until the first capture; frames are never
// drawn otherwise, so headless runs stay as fast as they are.
#include <memory>
#include <string>

#include "engine/render/GlRenderer.h"

namespace engine {

class SdlPlatform;

class SdlOffscreenCapture {
  public:
    SdlOffscreenCapture();
    ~SdlOffscreenCapture();
    SdlOffscreenCapture(const SdlOffscreenCapture&) = delete;
    SdlOffscreenCapture& operator=(const SdlOffscreenCapture&) = delete;

    // Draws the frame of the scene that ran its drawing step last at width x height pixels and
    // writes it to `path`. False with `error` set when there is no GL, no scene drew, or the file
    // cannot be written.
    bool SaveScreenshot(const std::string& path, int width, int height, std::string& error);
    // The same picture, in memory.
    bool Capture(int width, int height, PixelImage& image, std::string& error);

  private:
    std::unique_ptr<SdlPlatform> context_;
};

}  // namespace engine
