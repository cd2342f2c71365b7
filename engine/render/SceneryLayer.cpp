#include "engine/render/SceneryLayer.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace engine {

namespace {
// The layer's colour is laid out in memory as the window's is, so that the copy into the window
// is a copy of memory: Mesa's software renderer copies rows only between buffers of the same
// layout (and orientation, and with the scissor test off), and runs a shader over every pixel
// otherwise (2-3 ms for a whole 540 x 960 frame, against 0.07). Its windows keep blue, green,
// red; a sized internal format (GL_RGBA8, GL_RGB8) is stored red first whatever the texels
// given, the unsized GL_RGBA follows the texels' order. Elsewhere the order only chooses the
// copy's speed: a driver of another layout converts in the copy. WebGL knows no GL_BGRA.
#if defined(GS_GLES)
constexpr GLenum kColourTexels = GL_RGBA;
#else
constexpr GLenum kColourTexels = GL_BGRA;
#endif
}  // namespace

bool SceneryLayer::DefaultFramebufferMatches() {
    // Queried once; later calls return the kept answer without touching GL state.
    if (windowMatches_ < 0) {
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        // GL_DEPTH and GL_STENCIL name attachments of the default framebuffer only, so it has to
        // be bound while asking.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint depth = 0, stencil = 0, samples = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL,
                                              GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        // A blit of depth and stencil needs equal formats on both sides, so all three conditions
        // must hold.
        windowMatches_ = depth == 24 && stencil == 8 && samples == 0 ? 1 : 0;
        if (!windowMatches_)
            Log::Info(
                "Renderer: the window's depth and stencil differ from the scenery layer's; "
                "the scenery is drawn every frame");
    }
    return windowMatches_ == 1;
}

bool SceneryLayer::Prepare(int width, int height, unsigned target) {
    if (width <= 0 || height <= 0) return false;
    if (target == 0 && !DefaultFramebufferMatches()) return false;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    if (width == width_ && height == height_) return true;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kColourTexels, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    digest_ = 0;
    if (!complete) {
        Log::Error("Renderer: the scenery layer's framebuffer is not complete");
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void SceneryLayer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void SceneryLayer::CopyTo(unsigned target, const PixelRect& area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Turned the right way up in the copy. Drivers that keep the window's rows top to bottom
    // (Mesa) then see two framebuffers of the same orientation and copy colour, depth and
    // stencil as plain memory instead of running a shader over every pixel, which they do for a
    // scissored copy as well.
    const int top = area.y + area.height;
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    if (scissored) glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(area.x, height_ - area.y, area.x + area.width, height_ - top, area.x, area.y,
                      area.x + area.width, top,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                      GL_NEAREST);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void SceneryLayer::Release() {
    if (fbo_) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
    digest_ = 0;
}

}  // namespace engine
