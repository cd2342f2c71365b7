#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"

namespace engine {

namespace {
GlRenderer* gBackend = nullptr;
RenderSystem* gLastDrawn = nullptr;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

RenderSystem::~RenderSystem() {
    if (gLastDrawn == this) gLastDrawn = nullptr;
}

void RenderSystem::SetBackend(GlRenderer* renderer) {
    gBackend = renderer;
}

bool RenderSystem::RedrawLast(int width, int height) {
    if (!gLastDrawn || !gBackend || !gBackend->initialized()) return false;
    const ScreenState& screen = gLastDrawn->scene_.screen();
    gLastDrawn->DrawFrame(*gBackend, width > 0 ? width : screen.width,
                          height > 0 ? height : screen.height);
    return true;
}
GlRenderer* RenderSystem::backend() {
    return gBackend;
}

void RenderSystem::Remove(Renderer& renderer) {
    Erase(renderers_, &renderer);
}
void RenderSystem::Remove(ParticleSystem& particles) {
    Erase(particleSystems_, &particles);
}
void RenderSystem::Remove(WorldText& text) {
    Erase(texts_, &text);
}
void RenderSystem::Remove(Animator& animator) {
    Erase(animators_, &animator);
}

void RenderSystem::AddCanvas(CanvasSource& canvas) {
    // Kept in canvas order; equal orders keep the order they were added in.
    auto at = std::upper_bound(canvases_.begin(), canvases_.end(), &canvas,
                               [](const CanvasSource* a, const CanvasSource* b) {
                                   return a->canvasOrder() < b->canvasOrder();
                               });
    canvases_.insert(at, &canvas);
}

void RenderSystem::RemoveCanvas(CanvasSource& canvas) {
    Erase(canvases_, &canvas);
}

void RenderSystem::UpdateTweens() {
    const float dt = scene_.clock().deltaTime;
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->Advance(dt);
}

void RenderSystem::StepParticles(float dt) {
    for (size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i]->Simulate(dt);
}

void RenderSystem::Draw() {
    // The camera brains must have placed the main camera before anything is drawn from it.
    CameraBrain::UpdateBrains(scene_);
    StepParticles(scene_.clock().deltaTime);
    gLastDrawn = this;
    GlRenderer* gl = gBackend;
    if (!gl || !gl->initialized()) return;
    DrawFrame(*gl, scene_.screen().width, scene_.screen().height);
}

void RenderSystem::DrawFrame(GlRenderer& gl, int width, int height) {
    ViewSetup view = fallback_;
    if (!cameraSource_ || !cameraSource_(width, height, view)) {
        view = fallback_;
        if (const Camera* camera = Camera::main()) {
            const Transform& t = camera->transform();
            view.camera.view = camera->worldToCameraMatrix();
            view.camera.projection = camera->projectionMatrix();
            view.camera.position = t.position();
            view.camera.right = t.right();
            view.camera.up = t.up();
            view.camera.forward = t.forward();
            view.background = camera->backgroundColor();
        }
    }
    gl.BeginFrame(width, height, view.background);
    const CameraMatrices& camera = view.camera;

    drawList_.Clear();
    for (const Renderer* r : renderers_) r->Collect(drawList_);
    gl.DrawWorld(drawList_, camera, light_);

    DrawEffects(gl, camera, false);
    if (!canvases_.empty()) {
        canvasBatch_.Clear();
        for (CanvasSource* canvas : canvases_) canvas->BuildCanvas(canvasBatch_, width, height);
        const Matrix4 screen = glm::ortho(0.0f, static_cast<float>(width), 0.0f,
                                          static_cast<float>(height), -1.0f, 1.0f);
        gl.DrawCanvas(canvasBatch_, screen, false);
    }
    DrawEffects(gl, camera, true);
    lastDrawCalls_ = gl.drawCalls();
}

void RenderSystem::DrawEffects(GlRenderer& gl, const CameraMatrices& camera, bool overInterface) {
    particleBatch_.Clear();
    for (const ParticleSystem* p : particleSystems_)
        if (p->drawsOverInterface() == overInterface)
            particleBatch_.Add(p->simulation(), camera.right, camera.up);
    gl.DrawParticles(particleBatch_, camera);

    const Matrix4 viewProjection = camera.projection * camera.view;
    for (WorldText* text : texts_) {
        if (text->drawsOverInterface() != overInterface) continue;
        const CanvasBatch& batch = text->Batch();
        if (batch.empty() || text->color().a <= 0) continue;
        gl.DrawCanvas(batch, viewProjection * text->transform().localToWorldMatrix(), true);
    }
}

CameraMatrices LookAtCamera(Vector3 eye, Vector3 target, float fieldOfView, float aspect,
                            float nearPlane, float farPlane) {
    CameraMatrices c;
    c.position = eye;
    c.view = glm::lookAtLH(eye, target, Vector3(0, 1, 0));
    c.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    // Rows of the view's rotation are the camera's axes in world space.
    c.right = Vector3(c.view[0][0], c.view[1][0], c.view[2][0]);
    c.up = Vector3(c.view[0][1], c.view[1][1], c.view[2][1]);
    c.forward = Vector3(c.view[0][2], c.view[1][2], c.view[2][2]);
    return c;
}

}  // namespace engine
