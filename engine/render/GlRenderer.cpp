#include "engine/render/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Shaders
// ---------------------------------------------------------------------------------------------
namespace {

const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Shapes: 0 whole quad, 1 disc, 2 ring (with the empty arc clockwise from the top).
const char* kSurfaceFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uShape;
uniform float uRingInner;
uniform float uArcEmpty;
out vec4 fragColor;
void main() {
    vec4 color = uColor;
    if (uTextured != 0) color *= texture(uTexture, vUv);
    if (uShape != 0) {
        vec2 p = vUv * 2.0 - 1.0;
        float r = length(p);
        float aa = fwidth(r);
        float cover = clamp((1.0 - r) / aa + 0.5, 0.0, 1.0);
        if (uShape == 2) {
            cover *= clamp((r - uRingInner) / aa + 0.5, 0.0, 1.0);
            float angle = degrees(atan(p.x, p.y));
            if (angle < 0.0) angle += 360.0;
            if (angle < uArcEmpty) cover = 0.0;
        }
        color.a *= cover;
    }
    if (color.a <= 0.002) discard;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        color.rgb *= uAmbient + uLightColor * diffuse;
    }
    fragColor = color;
}
)";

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

const char* kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
flat in vec2 vParams;
flat in vec3 vRadial;
uniform sampler2D uTexture;
out vec4 fragColor;
const float kTau = 6.28318530718;
void main() {
    vec4 color = vColor;
    if (vParams.y > 0.5) color *= texture(uTexture, vUv);
    float radius = vParams.x;
    if (radius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + radius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
    }
    if (vRadial.z < 1.0) {
        float angle = atan(vShape.y, vShape.x);
        float swept = mod((angle - vRadial.x) * vRadial.y, kTau);
        if (swept > vRadial.z * kTau) discard;
    }
    if (color.a <= 0.002) discard;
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

const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float alpha = vColor.a * clamp((1.0 - r) * 2.0, 0.0, 1.0);
    if (alpha <= 0.002) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

void Attribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Streams `count` elements into a dynamic buffer; orphaning keeps the driver from stalling on a
// buffer the previous draw still reads.
template <class T>
void Stream(GLenum target, const std::vector<T>& data) {
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
    glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, bytes, data.data());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life
// ---------------------------------------------------------------------------------------------
GlRenderer::~GlRenderer() { Shutdown(); }

bool GlRenderer::Initialize() {
    if (initialized_) return true;
    if (!surface_.Build("surface", kSurfaceVertex, kSurfaceFragment) ||
        !canvas_.Build("canvas", kCanvasVertex, kCanvasFragment) ||
        !particles_.Build("particles", kParticleVertex, kParticleFragment)) {
        Log::Error("Renderer: shaders did not build; nothing will be drawn");
        return false;
    }
    su_ = {surface_.Uniform("uModel"),          surface_.Uniform("uViewProjection"),
           surface_.Uniform("uNormalMatrix"),   surface_.Uniform("uColor"),
           surface_.Uniform("uLit"),            surface_.Uniform("uLightDirection"),
           surface_.Uniform("uLightColor"),     surface_.Uniform("uAmbient"),
           surface_.Uniform("uTextured"),       surface_.Uniform("uShape"),
           surface_.Uniform("uRingInner"),      surface_.Uniform("uArcEmpty")};
    canvasTransform_ = canvas_.Uniform("uTransform");
    particleViewProjection_ = particles_.Uniform("uViewProjection");
    surface_.Use();
    glUniform1i(surface_.Uniform("uTexture"), 0);
    canvas_.Use();
    glUniform1i(canvas_.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &canvasVao_);
    glGenBuffers(1, &canvasVbo_);
    glGenBuffers(1, &canvasEbo_);
    glBindVertexArray(canvasVao_);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasEbo_);
    constexpr GLsizei cs = sizeof(CanvasVertex);
    Attribute(0, 2, cs, offsetof(CanvasVertex, x));
    Attribute(1, 2, cs, offsetof(CanvasVertex, u));
    Attribute(2, 4, cs, offsetof(CanvasVertex, r));
    Attribute(3, 4, cs, offsetof(CanvasVertex, localX));
    Attribute(4, 2, cs, offsetof(CanvasVertex, radius));
    Attribute(5, 3, cs, offsetof(CanvasVertex, radialStart));

    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glGenBuffers(1, &particleEbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo_);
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

void GlRenderer::Shutdown() {
    if (!initialized_) return;
    ReleaseDestroyed();
    glDeleteVertexArrays(1, &canvasVao_);
    glDeleteBuffers(1, &canvasVbo_);
    glDeleteBuffers(1, &canvasEbo_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleVbo_);
    glDeleteBuffers(1, &particleEbo_);
    glDeleteTextures(1, &whiteTexture_);
    surface_.Destroy();
    canvas_.Destroy();
    particles_.Destroy();
    initialized_ = false;
}

void GlRenderer::ReleaseDestroyed() {
    releasedMeshes_.clear();
    releasedTextures_.clear();
    Mesh::TakeReleased(releasedMeshes_);
    Texture::TakeReleased(releasedTextures_);
    for (const auto& b : releasedMeshes_) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vbo);
        glDeleteBuffers(1, &b.ebo);
    }
    if (!releasedTextures_.empty())
        glDeleteTextures(static_cast<GLsizei>(releasedTextures_.size()), releasedTextures_.data());
}

// ---------------------------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------------------------
void GlRenderer::Upload(const Mesh& mesh) {
    Mesh::GpuBuffers& gpu = mesh.gpu();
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
    if (!gpu.name) glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.version != texture->version()) {
        const bool single = texture->format() == TextureFormat::R8;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture->width(),
                     texture->height(), 0, single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->pixels().data());
        if (single) {
            // Coverage reads as white with that alpha, so glyphs tint like any texture.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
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
    width_ = width;
    height_ = height;
    drawCalls_ = 0;
    ReleaseDestroyed();
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& items) {
    const Texture* bound = reinterpret_cast<const Texture*>(1);  // nothing bound yet
    for (const DrawItem& item : items) {
        Upload(*item.mesh);
        glUniformMatrix4fv(su_.model, 1, GL_FALSE, glm::value_ptr(item.model));
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(su_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(su_.color, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform1i(su_.lit, item.shader == ShaderKind::Lit ? 1 : 0);
        glUniform1i(su_.textured, item.texture ? 1 : 0);
        if (item.texture && item.texture != bound) {
            Bind(item.texture);
            bound = item.texture;
        }
        glUniform1i(su_.shape, static_cast<int>(item.shape));
        glUniform1f(su_.ringInner, item.ringInner);
        glUniform1f(su_.arcEmpty, item.arcEmptyDegrees);
        glBindVertexArray(item.mesh->gpu().vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices().size()),
                       GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
}

void GlRenderer::DrawWorld(DrawList& list, const CameraMatrices& camera,
                           const DirectionalLight& light) {
    if (!initialized_) return;
    list.Sort(camera.position, camera.forward);
    surface_.Use();
    const Matrix4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(su_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vector3 direction = glm::normalize(light.direction);
    glUniform3f(su_.lightDirection, direction.x, direction.y, direction.z);
    glUniform3f(su_.lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
                light.color.b * light.intensity);
    glUniform3f(su_.ambient, light.ambient.r, light.ambient.g, light.ambient.b);

    // Culling stays off: composites and sprites are seen from both sides, and llvmpipe's cost
    // is in fragments, which depth testing already bounds.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawItems(list.opaque());

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(list.transparent());
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawParticles(const ParticleBatch& batch, const CameraMatrices& camera) {
    if (!initialized_ || batch.empty()) return;
    particles_.Use();
    const Matrix4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(particleViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    Stream(GL_ARRAY_BUFFER, batch.vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, batch.indices());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices().size()), GL_UNSIGNED_INT,
                   nullptr);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::DrawCanvas(const CanvasBatch& batch, const Matrix4& transform, bool depthTest) {
    if (!initialized_ || batch.empty()) return;
    canvas_.Use();
    glUniformMatrix4fv(canvasTransform_, 1, GL_FALSE, glm::value_ptr(transform));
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
    Stream(GL_ELEMENT_ARRAY_BUFFER, batch.indices());
    for (const CanvasBatch::Command& command : batch.commands()) {
        Bind(command.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

PixelImage GlRenderer::ReadPixels() const {
    PixelImage image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    if (image.empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; image files start at the top.
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> line(row);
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
