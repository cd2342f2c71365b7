#pragma once
// The scenery layer: the static opaque part of the world (ground, islands, trees, tiles) drawn
// into an off-screen colour and depth target and copied into each frame in place of a clear,
// so that a steady view costs one copy instead of shading every layer of scenery again. The
// layer remembers the digest of what it holds (items, camera, light, background, size); the
// backend draws it again only when that changes: the camera moving or blending, a resize, a
// recoloured material.
//
// Needs a GL context. The copy carries depth and stencil too, so it needs a target whose depth
// and stencil match the layer's (24 and 8 bits, one sample); where the window's do not, the
// layer is not used and the scenery draws with the rest of the frame.
#include <cstdint>

#include "engine/render/ScreenDamage.h"

namespace engine {

class SceneryLayer {
  public:
    SceneryLayer() = default;
    SceneryLayer(const SceneryLayer&) = delete;
    SceneryLayer& operator=(const SceneryLayer&) = delete;

    // Makes the layer ready at this size for copying into framebuffer `target` (0: the
    // window's). False when it cannot serve that target; the layer is then left alone.
    bool Prepare(int width, int height, unsigned target);
    bool Holds(uint64_t digest) const { return digest_ != 0 && digest_ == digest; }
    // Binds the layer's framebuffer for drawing its content; Remember(digest) once drawn.
    void BindForDrawing() const;
    void Remember(uint64_t digest) { digest_ = digest; }
    void Forget() { digest_ = 0; }
    // Copies colour, depth and stencil of `area` into `target` and leaves it bound.
    void CopyTo(unsigned target, const PixelRect& area) const;
    // Deletes the GL objects; the context must be current.
    void Release();

  private:
    bool DefaultFramebufferMatches();

    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    uint64_t digest_ = 0;
    int windowMatches_ = -1;  // -1 not asked yet, 0 no, 1 yes
};

}  // namespace engine
