#pragma once
// The OpenGL 3.3 core backend. Needs a current context (a window's, or an off-screen one) from
// Initialize() to Shutdown(). A frame is: BeginFrame (or BeginWorldFrame, which starts from the
// scenery layer and may keep to the part of the screen that changed), DrawWorld (opaque, then
// transparent back to front), DrawParticles, DrawCanvas for world texts (depth tested) and then
// the screen canvas, DrawOverInterface for the sprites over it, optionally ReadPixels. Buffers are
// reused across frames: a steady frame allocates nothing.
//
// Shading: programs for meshes and sprites (lit or unlit, optional texture, sprite shapes) and
// for canvases (rounded-rect coverage, fills, glyph and image textures), one variant for each
// combination of those a frame draws, so that no fragment pays for a feature its item lacks;
// one for particles. Each is built when first drawn with, from the program cache when one is
// set.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/CanvasBatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawProfiler.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/PixelImage.h"
#include "engine/render/ProgramBinaryCache.h"
#include "engine/render/SceneryLayer.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

struct ProgramSource;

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

    // Makes the buffers; shader programs are built when first drawn with. True once ready.
    bool Initialize();
    void Shutdown();
    bool initialized() const { return initialized_; }
    // Which GL context the renderer's names live in: a serial, unique in the process, given by
    // each Initialize (0 before). Meshes and textures keep it beside their names.
    uint32_t context() const { return context_; }

    // Sets the viewport to the drawable size in pixels and clears colour and depth.
    void BeginFrame(int width, int height, const Color& clear);
    // BeginFrame for a world with scenery: the frame starts as a copy of the scenery layer,
    // which is drawn again first only when `list.scenery()`, the view, the light, the clear
    // colour or the size changed since it was last drawn, and held for a second frame. The
    // first frame of a change, and any frame without the layer (disabled, or a target it
    // cannot serve), draws the scenery into the frame directly. Sorts `list`.
    // With an `area` (one of ChangedAreas), everything drawn up to the next frame stays inside
    // it. A frame of several areas draws each in turn, the same list over again: the later
    // passes are `more` of the same frame (counted once, their areas added to drawnArea).
    void BeginWorldFrame(int width, int height, const Color& clear, DrawList& list,
                         const CameraMatrices& camera, const DirectionalLight& light,
                         const PixelRect& area = {}, bool more = false);
    // The opaque pass (with the scenery unless BeginWorldFrame drew it), then the transparent.
    void DrawWorld(DrawList& list, const CameraMatrices& camera, const DirectionalLight& light);
    // The list's items over the interface, after the screen canvas; DrawWorld sorted them.
    void DrawOverInterface(const DrawList& list);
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

    // Starts building the programs the first screens draw, without waiting for the driver: a
    // browser compiles them in its GPU process while the page goes on building its scene, and
    // the first frame then finds them done. Without it each program is built at its first use.
    void BeginPrograms();
    // Keeps the linked programs in `folder` (ProgramBinaryCache) from now on: a later run loads
    // them instead of compiling. An empty path: every program is compiled, nothing is kept.
    void SetProgramCache(const std::filesystem::path& folder);
    // How many programs were loaded from the cache rather than compiled, for tests.
    int programsLoaded() const { return programsLoaded_; }

    // On by default; off, every frame draws its scenery itself (to compare the two).
    void SetSceneryLayerEnabled(bool enabled);
    bool sceneryLayerEnabled() const { return sceneryLayerEnabled_; }
    // How many times the scenery layer was drawn, for tests and benchmarks.
    uint64_t sceneryDraws() const { return sceneryDraws_; }

    // What the window shows. A frame drawn into the window is recorded by its damage tiles
    // (SetShownFrame). ChangedAreas gives the parts of the next frame that differ from it:
    // none, and the frame is only kept (KeepFrame: nothing drawn, nothing presented, the
    // window keeps its image); those parts, when the platform said that the back buffer still
    // holds the presented frame after a swap (SetBackBufferKept); else the whole screen. A
    // platform whose buffer is not kept (a browser's canvas) so always gets whole frames or
    // kept ones. Any other drawing, or ForgetShownFrame (the window lost its image), makes the
    // next frame whole.
    DamageAreas ChangedAreas(const ScreenDamage& frame) const;
    // Whether the frame on screen drew exactly this content (ScreenDamage::content), so that a
    // frame of it can be kept without finding its tiles.
    bool ShowsContent(uint64_t content) const;
    // What the frame on screen was made from (RenderSystem's digest of its inputs, 0 unknown):
    // a frame of the same inputs is the same frame.
    void SetShownFrame(const ScreenDamage& frame, uint64_t inputs = 0);
    void SetShownInputs(uint64_t inputs) { shownInputs_ = inputs; }
    bool ShowsInputs(uint64_t inputs) const {
        return target_ == 0 && shownValid_ && inputs != 0 && shownInputs_ == inputs;
    }
    void ForgetShownFrame() { shownValid_ = false; }
    void SetBackBufferKept(bool kept) { backBufferKept_ = kept; }
    bool backBufferKept() const { return backBufferKept_; }
    // A WebGL canvas whose drawing buffer is not preserved gets a blank buffer after each frame
    // is shown, and chromium blanks it at the first clear or draw into it, not at a copy: the
    // scenery layer's copy, made first, was wiped by the frame's first draw. In such a window
    // (off by default) a frame that starts with the copy clears the window before it.
    void SetWindowBlankedLate(bool late) { windowBlankedLate_ = late; }
    // The box around the parts of the screen the last frame drew: the whole unless it began
    // with areas.
    const PixelRect& drawnArea() const { return drawnArea_; }
    void KeepFrame() { frameKept_ = true; }
    // Whether the frame since the last call was kept rather than drawn; clears the mark.
    bool TakeKeptFrame();

    int width() const { return width_; }
    int height() const { return height_; }
    // Draw calls issued since BeginFrame, for the benchmarks.
    int drawCalls() const { return drawCalls_; }
    // Counts BeginFrame calls: a platform sees whether anything drew since it last presented.
    uint64_t frameNumber() const { return frameNumber_; }
    // Pixels of the frames' areas drawn so far (a whole frame: all of the screen), for the
    // benchmarks: what the rasterizer was asked to cover.
    uint64_t pixelsDrawn() const { return pixelsDrawn_; }
    // Off by default; on, drawRecords() lists the draw calls since BeginFrame with the fragments
    // each wrote (DrawProfiler), at the cost of a stall per call.
    void SetDrawProfiling(bool on) { profiler_.SetEnabled(on); }
    const std::vector<DrawRecord>& drawRecords() const { return profiler_.records(); }

  private:
    void Upload(const Mesh& mesh);
    unsigned Bind(const Texture* texture);
    void ReleaseDestroyed();
    // `pass` names the items for the draw profile.
    void DrawItems(const std::vector<DrawItem>& items, const char* pass);
    void DrawTransparent(const std::vector<DrawItem>& items,
                         const char* pass);  // blended, depth not written
    // The items of `items` whose screen box meets this pass's area, the whole screen when it has
    // none (passItems_).
    const std::vector<DrawItem>& InsidePass(const std::vector<DrawItem>& items);
    // Whether `points` under `clip` lie wholly outside this pass's area (never what reaches
    // behind the eye, which has no box).
    template <class Points>
    bool OutsidePass(const Matrix4& clip, const Points& points) const;
    void SetWorldUniforms(const CameraMatrices& camera, const DirectionalLight& light);
    // Builds the program on its first use (finishing it when begun early); false when it fails.
    bool Ready(ShaderProgram& program, int& state, const ProgramSource& source);
    void Begin(ShaderProgram& program, int state, const ProgramSource& source);
    // Appends to passIndices_ the quads (six indices each) of `count` indices from `first` whose
    // vertices, under `clip`, meet this pass's area; a quad reaching behind the eye stays.
    template <class Vertex>
    void AppendQuadsInsidePass(const std::vector<Vertex>& vertices,
                               const std::vector<uint32_t>& indices, size_t first, size_t count,
                               const Matrix4& clip);
    // Each builds its program on first use, makes it current with this frame's uniforms; false
    // when it does not build.
    bool UseSurface(int variant);
    // Each builds its program (finishing it when begun early) and reads its uniforms' places
    // once; false when it does not build.
    bool PrepareSurface(int variant);
    bool PrepareCanvas(int variant);
    bool PrepareParticles();
    void FinishBegunPrograms();
    bool UseCanvas(int variant, const Matrix4& transform);
    bool UseParticles(const Matrix4& viewProjection);
    void DrawOpaque(const std::vector<DrawItem>& items, const char* pass);
    void StartFrame(int width, int height, bool more = false);
    void Clear(const Color& clear);

    bool initialized_ = false;
    uint32_t context_ = 0;
    int width_ = 0, height_ = 0, drawCalls_ = 0;
    uint64_t frameNumber_ = 0, pixelsDrawn_ = 0;
    // Programs by variant, each with only the per-fragment work its items need: surfaces by
    // texture and sprite shape, canvases by texture, corner and radial cuts (see the shaders).
    static constexpr int kSurfaceVariants = 6, kCanvasVariants = 8;
    ShaderProgram surface_[kSurfaceVariants], canvas_[kCanvasVariants], particles_;
    struct SurfaceUniforms {
        int viewProjection, lit, lightDirection, lightColor, ambient, ringInner, arcEmpty;
    } su_[kSurfaceVariants]{};
    int canvasTransform_[kCanvasVariants] = {}, particleViewProjection_ = -1;
    // Per program: 0 not built yet, 1 built, -1 failed.
    int surfaceBuilt_[kSurfaceVariants] = {}, canvasBuilt_[kCanvasVariants] = {};
    int particlesBuilt_ = 0;
    bool programsBegun_ = false;  // BeginPrograms ran and the next frame has not finished them
    std::unique_ptr<ProgramBinaryCache> programCache_;
    int programsLoaded_ = 0;
    struct WorldUniforms {
        Matrix4 viewProjection{1.0f};
        Vector3 lightDirection{0, -1, 0}, lightColor{1}, ambient{0};
    } world_;
    uint64_t worldVersion_ = 1, uploadedWorld_[kSurfaceVariants] = {};  // per surface program
    unsigned canvasVao_ = 0, canvasVbo_ = 0, canvasEbo_ = 0;
    unsigned particleVao_ = 0, particleVbo_ = 0, particleEbo_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned offscreenFbo_ = 0, offscreenColor_ = 0, offscreenDepth_ = 0;
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
    unsigned target_ = 0;  // the framebuffer frames go to: 0 the window's, else offscreenFbo_
    SceneryLayer sceneryLayer_;
    bool sceneryLayerEnabled_ = true;
    bool sceneryDrawn_ = false;
    bool upsideDown_ =
        false;  // drawing the scenery layer  // this frame's scenery went in with BeginWorldFrame
    uint64_t sceneryDraws_ = 0;
    uint64_t lastScenery_ = 0;  // digest of the last frame's scenery
    ScreenDamage shown_;
    uint64_t shownInputs_ = 0;
    bool shownValid_ = false;
    PixelRect drawnArea_;
    // The area of the pass under way when it is a part of the screen; empty: the whole.
    PixelRect passArea_;
    std::vector<DrawItem> passItems_;
    std::vector<uint32_t> passIndices_;
    std::vector<CanvasBatch::Command> passCommands_;
    bool backBufferKept_ = false;
    bool windowBlankedLate_ = false;
    // The last frame drew its scenery itself while a layer could have served it.
    bool sceneryDirect_ = false;
    bool frameKept_ = false;
    // Per-instance data of one pass: model matrix, normal matrix, colour.
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
    };
    std::vector<Instance> instances_;
    unsigned instanceVbo_ = 0;
    std::vector<Mesh::GpuBuffers> releasedMeshes_;
    std::vector<Texture::GpuTexture> releasedTextures_;
    DrawProfiler profiler_;
    std::vector<uint8_t> expandedCoverage_;  // WebGL 2 has no swizzle: R8 as white RGBA
};

}  // namespace engine
