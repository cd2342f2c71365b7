#pragma once
// The OpenGL 3.3 core backend. Needs a current context (a window's, or an off-screen one) from
// Initialize() to Shutdown(). A frame is: BeginFrame, DrawWorld (opaque, then transparent back
// to front), DrawParticles, DrawCanvas for world texts (depth tested) and then the screen canvas,
// optionally ReadPixels. Buffers are reused across frames: a steady frame allocates nothing.
//
// Shading: one program for meshes and sprites (lit or unlit, optional texture, sprite shapes),
// one for canvases (rounded-rect coverage, fills, glyph and image textures), one for particles.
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
    // The current read framebuffer's pixels, rows top to bottom.
    PixelImage ReadPixels() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draw calls issued since BeginFrame, for the benchmarks.
    int drawCalls() const { return drawCalls_; }

private:
    void Upload(const Mesh& mesh);
    unsigned Bind(const Texture* texture);
    void ReleaseDestroyed();
    void DrawItems(const std::vector<DrawItem>& items);

    bool initialized_ = false;
    int width_ = 0, height_ = 0, drawCalls_ = 0;
    ShaderProgram surface_, canvas_, particles_;
    struct SurfaceUniforms {
        int model, viewProjection, normalMatrix, color, lit, lightDirection, lightColor, ambient,
            textured, shape, ringInner, arcEmpty;
    } su_{};
    int canvasTransform_ = -1, particleViewProjection_ = -1;
    unsigned canvasVao_ = 0, canvasVbo_ = 0, canvasEbo_ = 0;
    unsigned particleVao_ = 0, particleVbo_ = 0, particleEbo_ = 0;
    unsigned whiteTexture_ = 0;
    std::vector<Mesh::GpuBuffers> releasedMeshes_;
    std::vector<unsigned> releasedTextures_;
};

}  // namespace engine
