/*
 * Capture borrows the RenderSystem: it installs its own renderer as the backend, has the last
 * scene drawn again into an off-screen target and reads the pixels. The previous backend is put
 * back on failure too. The hidden context is made once and serves later captures.
 */
#include "engine/platform/SdlOffscreenCapture.h"

#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Defined here, where SdlPlatform is complete, because the unique_ptr has to delete it.
SdlOffscreenCapture::SdlOffscreenCapture() = default;
SdlOffscreenCapture::~SdlOffscreenCapture() = default;

bool SdlOffscreenCapture::Capture(int width, int height, PixelImage& image, std::string& error) {
    GlRenderer* previous = RenderSystem::backend();
    if (!context_) {
        SdlPlatformSettings settings;
        settings.title = "Grid Siege (off screen)";
        // The window's size does not limit the picture, which has a framebuffer of its own.
        settings.width = 64;
        settings.height = 64;
        settings.hidden = true;
        settings.savePreferencesOnQuit = false;
        auto context = std::make_unique<SdlPlatform>(settings);
        const bool opened = context->Open(error);
        RenderSystem::SetBackend(previous);  // Open made it the backend; frames must not draw
        if (!opened) return false;
        // Kept only once open, so after a failure the next capture tries again.
        context_ = std::move(context);
    }
    context_->MakeCurrent();
    GlRenderer& gl = context_->renderer();
    RenderSystem::SetBackend(&gl);
    bool ok = gl.UseOffscreenTarget(width, height);
    if (!ok) {
        error = "the off-screen framebuffer could not be made";
    } else if (!RenderSystem::RedrawLast(width, height)) {
        error = "no scene has drawn a frame yet";
        ok = false;
    } else {
        image = gl.ReadPixels();
    }
    gl.UseDefaultFramebuffer();
    RenderSystem::SetBackend(previous);
    return ok;
}

bool SdlOffscreenCapture::SaveScreenshot(const std::string& path, int width, int height,
                                         std::string& error) {
    PixelImage image;
    if (!Capture(width, height, image, error)) return false;
    if (!image.WritePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
