#include "engine/render/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameDigest.h"
#include "engine/render/Gl.h"
#include "engine/render/ScreenBox.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Shaders
// ---------------------------------------------------------------------------------------------
namespace {

// Lighting is per vertex: the procedural meshes are faceted or smooth and coarse enough that
// per-pixel lighting shows no difference, and llvmpipe's cost is in the fragments.
const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;   // per instance: 3..6
layout(location = 7) in mat3 iNormal;  // per instance: 7..9
layout(location = 10) in vec4 iColor;  // per instance
uniform mat4 uViewProjection;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 color = iColor;
    if (uLit != 0) {
        vec3 n = normalize(iNormal * aNormal);
        color.rgb *= uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
    }
    vColor = color;
    vUv = aUv;
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
}
)";

// Surfaces, built per variant (SurfaceVariant) with only the work its items need: llvmpipe
// runs both sides of a branch for every fragment, so a texture or a sprite shape left off in a
// uniform-guarded branch would still cost its sampling and its arithmetic. TEXTURED multiplies
// the texture in; DISC and RING cut the sprite shapes out of the quad's uv square (the ring's
// empty arc clockwise from the top); CUTOUT drops the fragments those leave empty. The plain
// variant (no feature) has no discard, so the rasterizer can reject hidden fragments before
// shading.
const char* kSurfaceFragment = R"(
in vec4 vColor;
in vec2 vUv;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef RING
uniform float uRingInner;
uniform float uArcEmpty;
#endif
out vec4 fragColor;
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#if defined(DISC) || defined(RING)
    vec2 p = vUv * 2.0 - 1.0;
    float r = length(p);
    float aa = fwidth(r);
    float cover = clamp((1.0 - r) / aa + 0.5, 0.0, 1.0);
#ifdef RING
    cover *= clamp((r - uRingInner) / aa + 0.5, 0.0, 1.0);
    float angle = degrees(atan(p.x, p.y));
    if (angle < 0.0) angle += 360.0;
    if (angle < uArcEmpty) cover = 0.0;
#endif
    color.a *= cover;
#endif
#ifdef CUTOUT
    if (color.a <= 0.002) discard;
#endif
    fragColor = color;
}
)";

// The local position is interpolated so that each fragment knows where it lies in its shape, while
// the flat values come from one vertex, so a quad's corners must agree on them. In the fragment
// program, a shape with half size 50 by 20 and corner radius 10 gives q = (10, -10) at local (50,
// 0), so d = 10 + 0 - 10 = 0 and the alpha is halved exactly on the edge.
const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;   // local x, y, half width, half height
layout(location = 4) in vec2 aParams;  // corner radius, kind
layout(location = 5) in vec3 aRadial;  // start angle, direction, amount
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
flat out vec2 vParams;
flat out vec3 vRadial;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vParams = aParams;
    vRadial = aRadial;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
}
)";

// Canvas items, built per variant (CanvasBatch::Command::cuts) for the reason the surfaces
// are: TEXTURED samples a glyph's or an image's texture (a shape has none), ROUNDED cuts the
// rounded-rect coverage (corner radius above zero), RADIAL a radial fill's swept part. Within a
// variant an item that needs less passes the tests unchanged (a glyph's quad has neither corner
// nor radial cut). Canvas units are pixels, so the antialiased edge is one unit wide. No
// discard: blending leaves a zero-alpha pixel unchanged.
const char* kCanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
flat in vec2 vParams;
flat in vec3 vRadial;
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
const float kTau = 6.28318530718;
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef ROUNDED
    float radius = vParams.x;
    if (radius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + radius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - d, 0.0, 1.0);
    }
#endif
#ifdef RADIAL
    if (vRadial.z < 1.0) {
        float swept = mod((atan(vShape.y, vShape.x) - vRadial.x) * vRadial.y, kTau);
        if (swept > vRadial.z * kTau) color.a = 0.0;
    }
#endif
    fragColor = color;
}
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Each quad becomes a soft disc: alpha is full out to half the radius, 0.5 at r = 0.75 and zero
// from r = 1 on, so the quad's corners vanish.
const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float alpha = vColor.a * clamp((1.0 - r) * 2.0, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// A vertex array with its vertex and index buffers, left bound for the attributes that follow.
void CreateVertexArray(unsigned& vao, unsigned& vbo, unsigned& ebo) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    // The vertex array comes first because it records the element buffer binding; bound in the
    // other order, the indices would belong to whichever array was bound before.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call and stores that buffer in
// the bound vertex array, so both must be bound beforehand. The offset is in bytes.
void Attribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Streams `count` elements into a dynamic buffer; orphaning keeps the driver from stalling on a
// buffer the previous draw still reads.
template <class T>
void Stream(GLenum target, const std::vector<T>& data) {
    // For GL_ELEMENT_ARRAY_BUFFER the bound vertex array decides which buffer is filled, so
    // callers bind their own vertex array before streaming indices.
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
    glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, bytes, data.data());
}

// A variant's fragment source: the version line, a define for each bit of `variant` set
// (`names` from bit 0 up), then `body`.
std::string Variant(const char* body, int variant, std::initializer_list<const char*> names) {
    std::string source = "#version 330 core\n";
    int bit = 1;
    for (const char* name : names) {
        if (variant & bit) source = source + "#define " + name + "\n";
        bit <<= 1;
    }
    return source + body;
}

// Surface variants: bit 0 textured, bits 1 and 2 the sprite shape (disc, ring); any of them cuts
// out what it leaves empty.
constexpr const char* kSurfaceNames[] = {"solid",    "textured", "disc",
                                         "disc tex", "ring",     "ring tex"};
int SurfaceVariant(const DrawItem& item) {
    return (item.texture ? 1 : 0) | static_cast<int>(item.shape) << 1;
}
// Canvas variants: bit 0 textured, bits 1 and 2 what the command cuts (rounded corners, radial).
constexpr const char* kCanvasNames[] = {
    "flat",   "textured",   "rounded",        "rounded tex",
    "radial", "radial tex", "rounded radial", "rounded radial tex"};
int CanvasVariant(const CanvasBatch::Command& command) {
    return (command.texture ? 1 : 0) | command.cuts << 1;
}
std::string SurfaceSource(int variant) {
    return Variant(kSurfaceFragment, variant == 0 ? 0 : variant | 8,
                   {"TEXTURED", "DISC", "RING", "CUTOUT"});
}

}  // namespace

// Each program's sources, generated once and kept: a program begun early reads them until it is
// finished, frames later.
struct ProgramSource {
    std::string name;
    const char* vertex;
    std::string fragment;
};

namespace {

template <size_t N, class Make>
const ProgramSource& Source(int variant, Make make) {
    static const std::array<ProgramSource, N> sources = [&] {
        std::array<ProgramSource, N> all;
        for (size_t k = 0; k < N; ++k) all[k] = make(static_cast<int>(k));
        return all;
    }();
    return sources[static_cast<size_t>(variant)];
}

const ProgramSource& SurfaceProgram(int variant) {
    return Source<std::size(kSurfaceNames)>(variant, [](int k) {
        return ProgramSource{std::string("surface ") + kSurfaceNames[k], kSurfaceVertex,
                             SurfaceSource(k)};
    });
}

const ProgramSource& CanvasProgram(int variant) {
    return Source<std::size(kCanvasNames)>(variant, [](int k) {
        return ProgramSource{std::string("canvas ") + kCanvasNames[k], kCanvasVertex,
                             Variant(kCanvasFragment, k, {"TEXTURED", "ROUNDED", "RADIAL"})};
    });
}

const ProgramSource& ParticleProgram() {
    static const ProgramSource source{"particles", kParticleVertex, kParticleFragment};
    return source;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life
// ---------------------------------------------------------------------------------------------
GlRenderer::~GlRenderer() {
    // Deletes GL objects if Initialize ran without a later Shutdown, so the context must still be
    // current at that point.
    Shutdown();
}

bool GlRenderer::Initialize() {
    if (initialized_) return true;
    // A new serial even for the same window: a context lost and made again has none of the
    // old names, and a name the driver hands out again is not the one a mesh kept.
    static std::atomic<uint32_t> lastContext{0};
    context_ = ++lastContext;
    CreateVertexArray(canvasVao_, canvasVbo_, canvasEbo_);
    constexpr GLsizei cs = sizeof(CanvasVertex);
    Attribute(0, 2, cs, offsetof(CanvasVertex, x));
    Attribute(1, 2, cs, offsetof(CanvasVertex, u));
    Attribute(2, 4, cs, offsetof(CanvasVertex, r));
    Attribute(3, 4, cs, offsetof(CanvasVertex, localX));
    Attribute(4, 2, cs, offsetof(CanvasVertex, radius));
    Attribute(5, 3, cs, offsetof(CanvasVertex, radialStart));

    glGenBuffers(1, &instanceVbo_);
    CreateVertexArray(particleVao_, particleVbo_, particleEbo_);
    constexpr GLsizei ps = sizeof(ParticleVertex);
    Attribute(0, 3, ps, offsetof(ParticleVertex, x));
    Attribute(1, 2, ps, offsetof(ParticleVertex, u));
    Attribute(2, 4, ps, offsetof(ParticleVertex, r));
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    initialized_ = true;
    return true;
}

// Programs are built on first use: a frame compiles only what it draws, and a start-up that
// shows no particles or images never builds theirs. A program that does not build is logged
// once and its kind draws nothing.
bool GlRenderer::Ready(ShaderProgram& program, int& state, const ProgramSource& source) {
    if (state == 0) {
        Begin(program, state, source);
        state = program.Finish() ? 1 : -1;
        if (program.loaded()) ++programsLoaded_;
        if (state < 0) Log::Error("Renderer: the " + source.name + " shader did not build");
        if (state > 0 && program.Uniform("uTexture") >= 0) {
            program.Use();
            glUniform1i(program.Uniform("uTexture"), 0);
        }
    }
    return state > 0;
}

void GlRenderer::Begin(ShaderProgram& program, int state, const ProgramSource& source) {
    if (state == 0 && !program.pending())
        program.Begin(source.name, source.vertex, source.fragment.c_str(), programCache_.get());
}

void GlRenderer::BeginPrograms() {
    if (!initialized_) return;
    // What the first screens draw: solid meshes, flat, rounded and textured interface shapes
    // (panels, buttons, glyphs, icons) and particles. The rest are built at their first use.
    Begin(surface_[0], surfaceBuilt_[0], SurfaceProgram(0));
    for (int variant : {0, 1, 2, 3})
        Begin(canvas_[variant], canvasBuilt_[variant], CanvasProgram(variant));
    Begin(particles_, particlesBuilt_, ParticleProgram());
    programsBegun_ = true;
    // Sent now, so that the driver works on them while the caller goes on.
    glFlush();
}

// Programs begun early are finished before the frame's first draw: each finish waits for the
// driver, which then has nothing of this frame queued before it (a browser's GPU process would
// otherwise answer only once it has worked through the draws sent so far).
void GlRenderer::FinishBegunPrograms() {
    if (!programsBegun_) return;
    programsBegun_ = false;
    for (int k = 0; k < kSurfaceVariants; ++k)
        if (surface_[k].pending()) PrepareSurface(k);
    for (int variant = 0; variant < kCanvasVariants; ++variant)
        if (canvas_[variant].pending()) PrepareCanvas(variant);
    if (particles_.pending()) PrepareParticles();
}

bool GlRenderer::PrepareSurface(int k) {
    ShaderProgram& p = surface_[k];
    const bool fresh = surfaceBuilt_[k] == 0;
    if (!Ready(p, surfaceBuilt_[k], SurfaceProgram(k))) return false;
    if (fresh)
        su_[k] = {p.Uniform("uViewProjection"), p.Uniform("uLit"),     p.Uniform("uLightDirection"),
                  p.Uniform("uLightColor"),     p.Uniform("uAmbient"), p.Uniform("uRingInner"),
                  p.Uniform("uArcEmpty")};
    return true;
}

bool GlRenderer::PrepareCanvas(int variant) {
    const bool fresh = canvasBuilt_[variant] == 0;
    if (!Ready(canvas_[variant], canvasBuilt_[variant], CanvasProgram(variant))) return false;
    if (fresh) canvasTransform_[variant] = canvas_[variant].Uniform("uTransform");
    return true;
}

bool GlRenderer::PrepareParticles() {
    const bool fresh = particlesBuilt_ == 0;
    if (!Ready(particles_, particlesBuilt_, ParticleProgram())) return false;
    if (fresh) particleViewProjection_ = particles_.Uniform("uViewProjection");
    return true;
}

bool GlRenderer::UseSurface(int k) {
    if (!PrepareSurface(k)) return false;
    ShaderProgram& p = surface_[k];
    p.Use();
    if (worldVersion_ != uploadedWorld_[k]) {
        const SurfaceUniforms& u = su_[k];
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(world_.viewProjection));
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(world_.lightDirection));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(world_.lightColor));
        glUniform3fv(u.ambient, 1, glm::value_ptr(world_.ambient));
        uploadedWorld_[k] = worldVersion_;
    }
    return true;
}

bool GlRenderer::UseCanvas(int variant, const Matrix4& transform) {
    if (!PrepareCanvas(variant)) return false;
    canvas_[variant].Use();
    glUniformMatrix4fv(canvasTransform_[variant], 1, GL_FALSE, glm::value_ptr(transform));
    return true;
}

bool GlRenderer::UseParticles(const Matrix4& viewProjection) {
    if (!PrepareParticles()) return false;
    particles_.Use();
    glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    return true;
}

// Directs the following frames into renderbuffers of the given size. The framebuffer object is
// created on first use, and its storage is allocated again only when the size changes. On success
// it stays bound and target_ names it, which also turns off the partial redraw in ChangedArea.
bool GlRenderer::UseOffscreenTarget(int width, int height) {
    if (!initialized_ || width <= 0 || height <= 0) return false;
    if (!offscreenFbo_) {
        glGenFramebuffers(1, &offscreenFbo_);
        glGenRenderbuffers(1, &offscreenColor_);
        glGenRenderbuffers(1, &offscreenDepth_);
    }
    // Bound before the attachments are made, because glFramebufferRenderbuffer acts on the
    // framebuffer that is currently bound.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFbo_);
    if (width != offscreenWidth_ || height != offscreenHeight_) {
        glBindRenderbuffer(GL_RENDERBUFFER, offscreenColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, offscreenDepth_);
        // Depth and stencil share one buffer; the stencil part is needed by the masks that
        // ApplyStencil sets up.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  offscreenColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  offscreenDepth_);
        offscreenWidth_ = width;
        offscreenHeight_ = height;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: the off-screen framebuffer is not complete");
        // Going back to the window leaves target_ at 0, so a caller that goes on after the failure
        // draws to a framebuffer that matches the recorded target.
        UseDefaultFramebuffer();
        return false;
    }
    // ReadPixels reads from the current read buffer, which has to be this colour attachment.
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    target_ = offscreenFbo_;
    return true;
}

void GlRenderer::UseDefaultFramebuffer() {
    if (!initialized_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target_ = 0;
}

void GlRenderer::SetProgramCache(const std::filesystem::path& folder) {
    // The cache is consulted only when a program is first built, so a folder set after that has no
    // effect on programs already in use. An empty path turns caching off.
    if (folder.empty())
        programCache_.reset();
    else
        programCache_ = std::make_unique<ProgramBinaryCache>(folder);
}

void GlRenderer::SetSceneryLayerEnabled(bool enabled) {
    sceneryLayerEnabled_ = enabled;
    if (!enabled) sceneryLayer_.Forget();
}

DamageAreas GlRenderer::ChangedAreas(const ScreenDamage& frame) const {
    DamageAreas whole;
    whole.rects[0] = {0, 0, frame.width(), frame.height()};
    whole.count = 1;
    if (target_ != 0 || !shownValid_) return whole;
    const DamageAreas changed = frame.ChangedAreasSince(shown_);
    return changed.empty() || backBufferKept_ ? changed : whole;
}

bool GlRenderer::ShowsContent(uint64_t content) const {
    return target_ == 0 && shownValid_ && content != 0 && shown_.content() == content;
}

void GlRenderer::SetShownFrame(const ScreenDamage& frame, uint64_t inputs) {
    if (target_ != 0) return;
    shown_ = frame;
    shownInputs_ = inputs;
    // The scenery drawn straight into the frame and the same scenery copied from the layer
    // differ by the rasteriser's rounding along some edges (the river's): a frame of the
    // first kind is no base for later frames of the second that draw only their changes.
    shownValid_ = !sceneryDirect_;
}

bool GlRenderer::TakeKeptFrame() {
    // Reading the flag also resets it, so one kept frame is reported once.
    const bool kept = frameKept_;
    frameKept_ = false;
    return kept;
}

void GlRenderer::Shutdown() {
    if (!initialized_) return;
    ReleaseDestroyed();
    sceneryLayer_.Release();
    profiler_.Release();
    if (offscreenFbo_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &offscreenFbo_);
        glDeleteRenderbuffers(1, &offscreenColor_);
        glDeleteRenderbuffers(1, &offscreenDepth_);
        offscreenFbo_ = offscreenColor_ = offscreenDepth_ = 0;
        offscreenWidth_ = offscreenHeight_ = 0;
    }
    glDeleteVertexArrays(1, &canvasVao_);
    glDeleteBuffers(1, &canvasVbo_);
    glDeleteBuffers(1, &canvasEbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteBuffers(1, &particleEbo_);
    glDeleteTextures(1, &whiteTexture_);
    for (ShaderProgram& p : surface_) p.Destroy();
    for (ShaderProgram& p : canvas_) p.Destroy();
    particles_.Destroy();
    std::fill(std::begin(surfaceBuilt_), std::end(surfaceBuilt_), 0);
    std::fill(std::begin(canvasBuilt_), std::end(canvasBuilt_), 0);
    particlesBuilt_ = 0;
    programsBegun_ = false;
    std::fill(std::begin(uploadedWorld_), std::end(uploadedWorld_), 0);
    initialized_ = false;
}

void GlRenderer::ReleaseDestroyed() {
    releasedMeshes_.clear();
    releasedTextures_.clear();
    Mesh::TakeReleased(releasedMeshes_);
    Texture::TakeReleased(releasedTextures_);
    // Names of another context mean nothing here, or another object: they are dropped (their
    // context is gone with them, or frees them when it goes).
    for (const auto& b : releasedMeshes_) {
        if (b.context != context_) continue;
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ebo);
    }
    for (const auto& t : releasedTextures_)
        if (t.context == context_) glDeleteTextures(1, &t.name);
}

// ---------------------------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------------------------
void GlRenderer::Upload(const Mesh& mesh) {
    Mesh::GpuBuffers& gpu = mesh.gpu();
    if (gpu.context != context_) gpu = {.context = context_};  // made in another context
    if (gpu.vao && gpu.version == mesh.version()) return;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        constexpr GLsizei ms = sizeof(MeshVertex);
        Attribute(0, 3, ms, offsetof(MeshVertex, position));
        Attribute(1, 3, ms, offsetof(MeshVertex, normal));
        Attribute(2, 2, ms, offsetof(MeshVertex, uv));
        for (GLuint a = 3; a <= 10; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    gpu.version = mesh.version();
}

unsigned GlRenderer::Bind(const Texture* texture) {
    glActiveTexture(GL_TEXTURE0);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return whiteTexture_;
    }
    Texture::GpuTexture& gpu = texture->gpu();
    if (gpu.context != context_) gpu = {.context = context_};  // made in another context
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture->version()) {
        const bool single = texture->format() == TextureFormat::R8;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#if defined(GS_GLES)
        // Coverage reads as white with that alpha, so glyphs tint like any texture. WebGL 2
        // forbids the texture swizzle, so the coverage is spread into white RGBA here.
        const uint8_t* pixels = texture->pixels().data();
        if (single) {
            expandedCoverage_.resize(texture->pixels().size() * 4);
            for (size_t i = 0; i < texture->pixels().size(); ++i) {
                uint8_t* rgba = &expandedCoverage_[i * 4];
                rgba[0] = rgba[1] = rgba[2] = 255;
                rgba[3] = pixels[i];
            }
            pixels = expandedCoverage_.data();
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
#else
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture->width(),
                     texture->height(), 0, single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
        if (single) {
            // Coverage reads as white with that alpha, so glyphs tint like any texture.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
#endif
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gpu.version = texture->version();
    }
    return gpu.name;
}

// ---------------------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------------------
void GlRenderer::BeginFrame(int width, int height, const Color& clear) {
    StartFrame(width, height);
    pixelsDrawn_ += static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    Clear(clear);
}

void GlRenderer::StartFrame(int width, int height, bool more) {
    width_ = width;
    height_ = height;
    sceneryDrawn_ = false;
    sceneryDirect_ = false;
    shownValid_ = false;
    passArea_ = {};
    if (!more) {
        drawCalls_ = 0;
        ++frameNumber_;
        drawnArea_ = {0, 0, width, height};
        profiler_.StartFrame();
        ReleaseDestroyed();
        FinishBegunPrograms();
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void GlRenderer::Clear(const Color& clear) {
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    profiler_.Note("clear", "clear", 0);
}

void GlRenderer::BeginWorldFrame(int width, int height, const Color& clear, DrawList& list,
                                 const CameraMatrices& camera, const DirectionalLight& light,
                                 const PixelRect& area, bool more) {
    if (!initialized_) return;
    list.Sort(camera.position, camera.forward);
    FrameDigest digest;
    digest.Add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
    digest.Add(clear);
    digest.Add(camera);
    digest.Add(light);
    digest.Add(list.scenery());
    // The layer pays once the scenery holds still: while it changes every frame (the camera
    // blending between views) drawing it into the layer and copying it would cost more than
    // drawing it, so the first frame of a new view draws it directly and the second keeps it.
    const bool steady = sceneryLayer_.Holds(digest.value()) || digest.value() == lastScenery_;
    lastScenery_ = digest.value();
    const bool layered = sceneryLayerEnabled_ && steady && !list.scenery().empty() &&
                         sceneryLayer_.Prepare(width, height, target_);
    StartFrame(width, height, more);
    const PixelRect whole{0, 0, width, height};
    const PixelRect& drawn = area.empty() ? whole : area;
    pixelsDrawn_ += static_cast<uint64_t>(drawn.width) * static_cast<uint64_t>(drawn.height);
    if (more) {
        DamageAreas both;
        both.rects[0] = drawnArea_;
        both.rects[1] = drawn;
        both.count = 2;
        drawnArea_ = both.bounds();
    } else {
        drawnArea_ = drawn;
    }
    const auto limit = [&] {
        if (drawn == whole) return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(drawn.x, drawn.y, drawn.width, drawn.height);
    };
    if (drawn != whole) passArea_ = drawn;
    if (!layered) {
        limit();
        Clear(clear);
        if (list.scenery().empty()) return;
        SetWorldUniforms(camera, light);
        DrawOpaque(list.scenery(), "scenery");
        sceneryDrawn_ = true;
        sceneryDirect_ = sceneryLayerEnabled_ && !steady;  // the next frame copies the layer
        return;
    }
    if (!sceneryLayer_.Holds(digest.value())) {
        // The layer is drawn whole, whatever part of the frame this pass draws.
        const PixelRect pass = passArea_;
        passArea_ = {};
        sceneryLayer_.BindForDrawing();
        Clear(clear);
        // The layer holds the scenery upside down; SceneryLayer::CopyTo turns it back.
        CameraMatrices flipped = camera;
        flipped.projection = glm::scale(Matrix4(1.0f), Vector3(1, -1, 1)) * camera.projection;
        SetWorldUniforms(flipped, light);
        upsideDown_ = true;
        DrawOpaque(list.scenery(), "scenery layer");
        upsideDown_ = false;
        sceneryLayer_.Remember(digest.value());
        ++sceneryDraws_;
        passArea_ = pass;
    }
    // The copy replaces the clear, except in a window that blanks its buffer late.
    limit();
    if (target_ == 0 && windowBlankedLate_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Clear(clear);
    }
    sceneryLayer_.CopyTo(target_, drawn);
    profiler_.Note("copy", "scenery layer", static_cast<uint64_t>(drawn.width) * drawn.height);
    sceneryDrawn_ = true;
}

namespace {
// Items that can share one instanced draw: same mesh, program, shading, culling and sprite state.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
    // Model matrix and colour may differ, as they travel per instance; everything compared here is
    // a uniform or GL state that holds for a whole draw. The sign of the determinant tells
    // mirrored items apart: a scale of (-1, 1, 1) gives -1 and needs the other front face, while
    // (-1, -1, 1) gives +1 and does not.
    return a.mesh == b.mesh && a.shader == b.shader && a.texture == b.texture &&
           a.shape == b.shape && a.ringInner == b.ringInner &&
           a.arcEmptyDegrees == b.arcEmptyDegrees && a.doubleSided == b.doubleSided &&
           a.stencil == b.stencil &&
           (glm::determinant(glm::mat3(a.model)) < 0) == (glm::determinant(glm::mat3(b.model)) < 0);
}

// Masks set the stencil bit where they cover (drawing no colour); masked items pass where it
// is clear. The bit is cleared with the frame.
void ApplyStencil(StencilRole role) {
    struct StencilState {
        bool test;
        GLuint writeMask;
        GLenum func;
        GLenum pass;
        GLboolean colour;
    };
    // Indexed by StencilRole: None, Mask, OutsideMask.
    static constexpr StencilState kStates[] = {
        {false, 0x00, GL_ALWAYS, GL_KEEP, GL_TRUE},
        {true, 0x01, GL_ALWAYS, GL_REPLACE, GL_FALSE},
        {true, 0x00, GL_NOTEQUAL, GL_KEEP, GL_TRUE},
    };
    // The role is used directly as an index, so the table must keep the order of the enum.
    const StencilState& state = kStates[static_cast<int>(role)];
    if (!state.test) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(state.writeMask);
        // Reference and mask are both 1, so only the lowest bit counts: a mask item writes 1, and
        // an outside item passes where the bit is still 0. A mask fragment that fails the depth
        // test keeps the old value and so hides nothing.
        glStencilFunc(state.func, 1, 0x01);
        glStencilOp(GL_KEEP, GL_KEEP, state.pass);
    }
    // Runs for each role, so that going from a mask to an ordinary item turns colour writing back
    // on.
    glColorMask(state.colour, state.colour, state.colour, state.colour);
}
}  // namespace

template <class Points>
bool GlRenderer::OutsidePass(const Matrix4& clip, const Points& points) const {
    const Vector2 size(static_cast<float>(width_), static_cast<float>(height_));
    const PixelRect area = passArea_.empty() ? PixelRect{0, 0, width_, height_} : passArea_;
    // A pixel of margin, as the damage has, for antialiased edges.
    const float x0 = static_cast<float>(area.x) - 1, y0 = static_cast<float>(area.y) - 1;
    const float x1 = static_cast<float>(area.x + area.width) + 1;
    const float y1 = static_cast<float>(area.y + area.height) + 1;
    Rect box;
    return ScreenBox(clip, points, size, box) &&
           (box.x > x1 || box.y > y1 || box.x + box.width < x0 || box.y + box.height < y0);
}

const std::vector<DrawItem>& GlRenderer::InsidePass(const std::vector<DrawItem>& items) {
    passItems_.clear();
    for (const DrawItem& item : items)
        if (!OutsidePass(world_.viewProjection * item.model, Corners(item.mesh->bounds())))
            passItems_.push_back(item);
    return passItems_;
}

template <class Vertex>
void GlRenderer::AppendQuadsInsidePass(const std::vector<Vertex>& vertices,
                                       const std::vector<uint32_t>& indices, size_t first,
                                       size_t count, const Matrix4& clip) {
    for (size_t q = first; q + 6 <= first + count; q += 6) {
        std::array<Vector3, 6> points;
        for (size_t k = 0; k < 6; ++k) points[k] = Position(vertices[indices[q + k]]);
        if (OutsidePass(clip, points)) continue;
        passIndices_.insert(passIndices_.end(), indices.begin() + static_cast<std::ptrdiff_t>(q),
                            indices.begin() + static_cast<std::ptrdiff_t>(q + 6));
    }
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& all, const char* pass) {
    // A pass leaves out what lies outside its part of the screen (off screen for a whole
    // frame): its vertices and draw calls would cost as much as inside, for no pixel.
    const std::vector<DrawItem>& items = InsidePass(all);
    if (items.empty()) return;
    // Every item's per-instance data goes up in one buffer; runs of alike items then draw as
    // one instanced call each.
    instances_.clear();
    for (const DrawItem& item : items) {
        Instance in;
        std::copy_n(glm::value_ptr(item.model), 16, in.model);
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        std::copy_n(glm::value_ptr(normalMatrix), 9, in.normal);
        in.color[0] = item.color.r;
        in.color[1] = item.color.g;
        in.color[2] = item.color.b;
        in.color[3] = item.color.a;
        instances_.push_back(in);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    Stream(GL_ARRAY_BUFFER, instances_);

    const Texture* bound = reinterpret_cast<const Texture*>(1);  // nothing bound yet
    int current = -1;
    int culling = -1;  // 0 off, 1 counter-clockwise front, 2 clockwise front (mirrored)
    StencilRole stencil = StencilRole::None;
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
        size_t end = first + 1;
        while (end < items.size() && SameBatch(item, items[end])) ++end;

        const int cull = item.doubleSided                                 ? 0
                         : glm::determinant(glm::mat3(item.model)) < 0.0f ? 2
                                                                          : 1;
        if (cull != culling) {
            if (cull == 0) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
                // Upside down (the scenery layer) swaps the winding on screen.
                glFrontFace((cull == 1) != upsideDown_ ? GL_CCW : GL_CW);
            }
            culling = cull;
        }
        if (item.stencil != stencil) {
            ApplyStencil(item.stencil);
            stencil = item.stencil;
        }
        const int k = SurfaceVariant(item);
        if (k != current) {
            if (!UseSurface(k)) {
                first = end;
                continue;
            }
            current = k;
        }
        const SurfaceUniforms& u = su_[k];
        glUniform1i(u.lit, item.shader == ShaderKind::Lit ? 1 : 0);
        if (item.texture && item.texture != bound) {
            Bind(item.texture);
            bound = item.texture;
        }
        if (item.shape == SpriteShape::Ring) {
            glUniform1f(u.ringInner, item.ringInner);
            glUniform1f(u.arcEmpty, item.arcEmptyDegrees);
        }
        Upload(*item.mesh);
        glBindVertexArray(item.mesh->gpu().vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const size_t base = first * sizeof(Instance);
        constexpr GLsizei is = sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, is,
                                  reinterpret_cast<const void*>(base + offsetof(Instance, model) +
                                                                c * 4 * sizeof(float)));
        for (GLuint c = 0; c < 3; ++c)
            glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, is,
                                  reinterpret_cast<const void*>(base + offsetof(Instance, normal) +
                                                                c * 3 * sizeof(float)));
        glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, is,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        const auto indices = static_cast<GLsizei>(item.mesh->indices().size());
        const auto instances = static_cast<GLsizei>(end - first);
        profiler_.Begin();
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, instances);
        profiler_.End(pass, kSurfaceNames[k], instances, indices / 3 * instances);
        ++drawCalls_;
        first = end;
    }
    if (stencil != StencilRole::None) ApplyStencil(StencilRole::None);
}

void GlRenderer::SetWorldUniforms(const CameraMatrices& camera, const DirectionalLight& light) {
    world_.viewProjection = camera.projection * camera.view;
    // The shader negates this vector, so it points the way the light travels. It must not be zero,
    // because normalizing would then give no usable direction.
    world_.lightDirection = glm::normalize(light.direction);
    // Intensity scales the directional part only; ambient goes in as it is, and the alpha of both
    // colours is ignored.
    world_.lightColor = Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
    world_.ambient = Vector3(light.ambient.r, light.ambient.g, light.ambient.b);
    ++worldVersion_;  // each program takes them up when it is next used
}

void GlRenderer::DrawOpaque(const std::vector<DrawItem>& items, const char* pass) {
    // Back faces are culled except for double-sided items, and the opaque pass runs front to
    // back so that depth testing rejects hidden fragments before shading.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawItems(items, pass);
}

void GlRenderer::DrawWorld(DrawList& list, const CameraMatrices& camera,
                           const DirectionalLight& light) {
    if (!initialized_) return;
    list.Sort(camera.position, camera.forward);
    SetWorldUniforms(camera, light);
    if (!sceneryDrawn_) DrawOpaque(list.scenery(), "scenery");
    DrawOpaque(list.opaque(), "opaque");

    DrawTransparent(list.transparent(), "transparent");
}

void GlRenderer::DrawOverInterface(const DrawList& list) {
    if (!initialized_ || list.overInterface().empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawTransparent(list.overInterface(), "over interface");
}

void GlRenderer::DrawTransparent(const std::vector<DrawItem>& items, const char* pass) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(items, pass);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const ParticleBatch& batch, const CameraMatrices& camera) {
    if (!initialized_ || batch.empty()) return;
    const Matrix4 viewProjection = camera.projection * camera.view;
    // A pass over a part of the screen draws the particles that reach into it.
    const std::vector<uint32_t>* indices = &batch.indices();
    if (!passArea_.empty()) {
        passIndices_.clear();
        AppendQuadsInsidePass(batch.vertices(), batch.indices(), 0, batch.indices().size(),
                              viewProjection);
        if (passIndices_.empty()) return;
        indices = &passIndices_;
    }
    if (!UseParticles(viewProjection)) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    Stream(GL_ARRAY_BUFFER, batch.vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, *indices);
    const auto count = static_cast<GLsizei>(indices->size());
    profiler_.Begin();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    profiler_.End("particles", "particles", 1, count / 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawCanvas(const CanvasBatch& batch, const Matrix4& transform, bool depthTest) {
    if (!initialized_ || batch.empty()) return;
    // A pass over a part of the screen draws, of each command that reaches into it, the quads
    // that do.
    const std::vector<uint32_t>* indices = &batch.indices();
    const std::vector<CanvasBatch::Command>* commands = &batch.commands();
    if (!passArea_.empty()) {
        passIndices_.clear();
        passCommands_.clear();
        for (const CanvasBatch::Command& command : batch.commands()) {
            if (OutsidePass(transform, Corners(batch.Bounds(command)))) continue;
            const size_t first = passIndices_.size();
            AppendQuadsInsidePass(batch.vertices(), batch.indices(), command.firstIndex,
                                  command.indexCount, transform);
            if (passIndices_.size() == first) continue;
            CanvasBatch::Command inside = command;
            inside.firstIndex = static_cast<uint32_t>(first);
            inside.indexCount = static_cast<uint32_t>(passIndices_.size() - first);
            passCommands_.push_back(inside);
        }
        if (passCommands_.empty()) return;
        indices = &passIndices_;
        commands = &passCommands_;
    }
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    Stream(GL_ARRAY_BUFFER, batch.vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, *indices);
    int current = -1;
    for (const CanvasBatch::Command& command : *commands) {
        const int variant = CanvasVariant(command);
        if (variant != current) {
            if (!UseCanvas(variant, transform)) continue;
            current = variant;
        }
        if (command.texture) Bind(command.texture);
        const auto indices = static_cast<GLsizei>(command.indexCount);
        profiler_.Begin();
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
        profiler_.End(depthTest ? "world text" : "canvas", kCanvasNames[variant], 1, indices / 3);
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Returns the frame as RGBA with the top row first. The size is the one given to StartFrame, and
// the pixels come from the framebuffer currently bound for reading, either the window's or the
// off-screen one.
PixelImage GlRenderer::ReadPixels() const {
    PixelImage image;
    image.width = width_;
    image.height = height_;
    // The cast comes before the multiplication, so the byte count is computed in size_t and not in
    // int.
    image.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    if (image.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; image files start at the top.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> line(row);
    // Row y trades places with row height - 1 - y, and stopping at half keeps the rows from being
    // swapped back. With 5 rows, 0 swaps with 4 and 1 with 3, while the middle row stays put.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = image.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = image.rgba.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::copy_n(a, row, line.data());
        std::copy_n(b, row, a);
        std::copy_n(line.data(), row, b);
    }
    return image;
}

}  // namespace engine
