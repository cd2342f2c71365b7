#pragma once
// The OpenGL 3.3 core backend. Needs a current context (a window's, or an off-screen one) from
// Initialize() to Shutdown(). A frame is: BeginFrame, DrawWorld (opaque, then transparent back
// to front), DrawParticles, DrawCanvas for world texts (depth tested) and then the screen canvas,
// optionally ReadPixels. Buffers are reused across frames: a steady frame allocates nothing.
//
// Shading: one program for meshes and sprites (lit or unlit, optional texture, sprite shapes),
// one for canvases (rounded-rect coverage, fills, glyph and image textures), one for particles.
#include <cstdint>
#include <vector>

#include "engine/render/CanvasBatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/PixelImage.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

struct CameraMatrices {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
};

struct DirectionalLight {
    Vector3 direction = glm::normalize(Vector3(-0.3f, -1.0f, 0.5f));  // the way light travels
    Color color = {1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    Color ambient = {0.42f, 0.45f, 0.5f, 1.0f};
};

class GlRenderer {
  public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // False (with logged reasons) when a shader does not build.
    bool Initialize();
    void Shutdown();
    bool initialized() const { return initialized_; }

    // Sets the viewport to the drawable size in pixels and clears colour and depth.
    void BeginFrame(int width, int height, const Color& clear);
    void DrawWorld(DrawList& list, const CameraMatrices& camera, const DirectionalLight& light);
    void DrawParticles(const ParticleBatch& batch, const CameraMatrices& camera);
    // `transform` maps the batch's units to clip space. With `depthTest` the batch is tested
    // against the world's depth (world-space text) without writing it.
    void DrawCanvas(const CanvasBatch& batch, const Matrix4& transform, bool depthTest = false);
    // Directs drawing into an off-screen framebuffer of the given size (made or resized on
    // demand) until UseDefaultFramebuffer; false when the driver refuses it.
    bool UseOffscreenTarget(int width, int height);
    void UseDefaultFramebuffer();
    // The current read framebuffer's pixels, rows top to bottom.
    PixelImage ReadPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draw calls issued since BeginFrame, for the benchmarks.
    int drawCalls() const { return drawCalls_; }
    // Counts BeginFrame calls: a platform sees whether anything drew since it last presented.
    uint64_t frameNumber() const { return frameNumber_; }

  private:
    void Upload(const Mesh& mesh);
    unsigned Bind(const Texture* texture);
    void ReleaseDestroyed();
    void DrawItems(const std::vector<DrawItem>& items);

    bool initialized_ = false;
    int width_ = 0, height_ = 0, drawCalls_ = 0;
    uint64_t frameNumber_ = 0;
    ShaderProgram solid_, surface_, particles_;
    ShaderProgram canvas_[3];  // by CanvasBatch::Kind
    struct SurfaceUniforms {
        int viewProjection, lit, lightDirection, lightColor, ambient, textured, shape, ringInner,
            arcEmpty;
    } su_[2]{};  // solid_, surface_
    int canvasTransform_[3] = {-1, -1, -1}, particleViewProjection_ = -1;
    unsigned canvasVao_ = 0, canvasVbo_ = 0, canvasEbo_ = 0;
    unsigned particleVao_ = 0, particleVbo_ = 0, particleEbo_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned offscreenFbo_ = 0, offscreenColor_ = 0, offscreenDepth_ = 0;
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
    // Per-instance data of one pass: model matrix, normal matrix, colour.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    std::vector<Instance> instances_;
    unsigned instanceVbo_ = 0;
    std::vector<Mesh::GpuBuffers> releasedMeshes_;
    std::vector<unsigned> releasedTextures_;
    std::vector<uint8_t> expandedCoverage_;  // WebGL 2 has no swizzle: R8 as white RGBA
};

}  // namespace engine
