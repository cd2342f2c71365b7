#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FrameDigest.h"
#include "engine/render/Invisible.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBox.h"
#include "engine/render/WorldText.h"

namespace engine {

namespace {
// The glyphs a world text shows, or none while it is empty or faded past what a pixel can show
// (which is then no change on screen either).
const CanvasBatch* ShownGlyphs(WorldText& text) {
    const CanvasBatch& batch = text.Batch();
    return batch.empty() || Invisible(text.color().a) ? nullptr : &batch;
}

GlRenderer* gBackend = nullptr;
// The system whose Draw ran last, for RedrawLast; the destructor clears it so that it cannot
// dangle.
RenderSystem* gLastDrawn = nullptr;

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    VisibleChanges::Count();
}
}  // namespace

RenderSystem::~RenderSystem() {
    if (gLastDrawn == this) gLastDrawn = nullptr;
}

void RenderSystem::SetBackend(GlRenderer* renderer) {
    gBackend = renderer;
}

// Repaints without stepping particles or moving the camera brains, so no game time passes. A width
// or height of zero or less falls back to the scene's screen size.
bool RenderSystem::RedrawLast(int width, int height) {
    if (!gLastDrawn || !gBackend || !gBackend->initialized()) return false;
    const ScreenState& screen = gLastDrawn->scene_.screen();
    gLastDrawn->DrawFrame(*gBackend, width > 0 ? width : screen.width,
                          height > 0 ? height : screen.height, false);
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
    VisibleChanges::Count();
}

void RenderSystem::RemoveCanvas(CanvasSource& canvas) {
    Erase(canvases_, &canvas);
}

void RenderSystem::UpdateTweens() {
    const float dt = scene_.clock().deltaTime;
    // Indexed, with the size read each time, because an iterator would dangle if Advance led to
    // another animator being added.
    for (size_t i = 0; i < animators_.size(); ++i) animators_[i]->Advance(dt);
}

void RenderSystem::StepParticles(float dt) {
    for (size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i]->Simulate(dt);
}

void RenderSystem::Draw() {
    // The camera brains must have placed the main camera before anything is drawn from it.
    CameraBrain::UpdateBrains(scene_);
    // Stepped before the backend check, so effects age and finish even when nothing can be drawn.
    StepParticles(scene_.clock().deltaTime);
    gLastDrawn = this;
    GlRenderer* gl = gBackend;
    if (!gl || !gl->initialized()) return;
    DrawFrame(*gl, scene_.screen().width, scene_.screen().height, true);
}

// Tries the custom camera source first, then the main camera, and otherwise returns the fallback.
ViewSetup RenderSystem::CurrentView(int width, int height) const {
    ViewSetup view = fallback_;
    if (cameraSource_ && cameraSource_(width, height, view)) return view;
    // The source may have written to the view before declining, so it starts again from the
    // fallback.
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
    return view;
}

namespace {
// What the walk over a frame's drawn things (RenderSystem::WalkDrawn) hands each of them to:
// its digest, and a function that finds its screen box (false: it reaches behind the camera).
// Finding the boxes and comparing the tiles cost more than the digests, so the content alone
// is taken first.
struct ContentOnly {
    FrameDigest content;
    template <class FindBox>
    void operator()(uint64_t digest, const FindBox&) {
        content.Add(digest);
    }
};
struct IntoTiles {
    ScreenDamage& damage;
    template <class FindBox>
    void operator()(uint64_t digest, const FindBox& findBox) {
        Rect box;
        if (findBox(box))
            damage.Add(box, digest);
        else
            damage.AddEverywhere(digest);
    }
};

// Hands each quad (four vertices) of `vertices` to `sink`. Each quad's digest holds the matrix
// it is drawn with as well as its vertices: a world text that moves or grows keeps its
// vertices, and the tiles it covered before and after must still differ.
template <class Sink, class Vertex>
void AddQuads(Sink& sink, const std::vector<Vertex>& vertices, const Matrix4& clip, Vector2 size) {
    FrameDigest placement;
    placement.Add(clip);
    for (size_t q = 0; q + 4 <= vertices.size(); q += 4) {
        FrameDigest digest;
        digest.Add(placement.value());
        digest.AddBytes(&vertices[q], 4 * sizeof(Vertex));
        sink(digest.value(), [&](Rect& box) {
            std::array<Vector3, 4> points;
            for (size_t i = 0; i < 4; ++i) points[i] = Position(vertices[q + i]);
            return ScreenBox(clip, points, size, box);
        });
    }
}
}  // namespace

uint64_t RenderSystem::InputsDigest(int width, int height, const ViewSetup& view) const {
    for (const CanvasSource* canvas : canvases_)
        if (!canvas->countsItsChanges()) return 0;
    FrameDigest inputs;
    inputs.Add(this);
    inputs.Add(VisibleChanges::count());
    inputs.Add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
    inputs.Add(view.background);
    inputs.Add(view.camera);
    // The camera's axes turn the particles to face it.
    inputs.AddBytes(&view.camera.position, sizeof view.camera.position);
    inputs.AddBytes(&view.camera.right, sizeof view.camera.right);
    inputs.AddBytes(&view.camera.up, sizeof view.camera.up);
    inputs.Add(light_);
    return inputs.value();
}

uint64_t RenderSystem::WholeDigest(int width, int height, const ViewSetup& view) const {
    FrameDigest whole;
    whole.Add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
    whole.Add(view.background);
    whole.Add(view.camera);
    whole.Add(light_);
    whole.Add(drawList_.scenery());
    for (const CanvasBatch::Command& command : canvasBatch_.commands()) {
        whole.Add(command.texture);
        whole.Add(static_cast<uint64_t>(command.texture ? command.texture->version() : 0));
    }
    return whole.value();
}

template <class Sink>
void RenderSystem::WalkDrawn(Sink& sink, int width, int height, const ViewSetup& view) const {
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    const Matrix4 viewProjection = view.camera.projection * view.camera.view;
    for (const auto* pass :
         {&drawList_.opaque(), &drawList_.transparent(), &drawList_.overInterface()})
        for (const DrawItem& item : *pass) {
            FrameDigest digest;
            digest.Add(item);
            sink(digest.value(), [&](Rect& box) {
                return ScreenBox(viewProjection * item.model, Corners(item.mesh->bounds()), size,
                                 box);
            });
        }
    // In drawing order: effects under the interface, the interface, effects over it.
    for (const bool overInterface : {false, true}) {
        AddQuads(sink, particleBatches_[overInterface].vertices(), viewProjection, size);
        for (WorldText* text : texts_) {
            if (text->drawsOverInterface() != overInterface) continue;
            const CanvasBatch* glyphs = ShownGlyphs(*text);
            if (!glyphs) continue;
            AddQuads(sink, glyphs->vertices(),
                     viewProjection * text->transform().localToWorldMatrix(), size);
        }
        if (!overInterface)
            AddQuads(sink, canvasBatch_.vertices(),
                     glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f), size);
    }
}

uint64_t RenderSystem::ContentDigest(int width, int height, const ViewSetup& view,
                                     uint64_t whole) const {
    ContentOnly sink;
    sink.content.Add(whole);
    WalkDrawn(sink, width, height, view);
    return sink.content.value();
}

void RenderSystem::TrackDamage(int width, int height, const ViewSetup& view, uint64_t whole,
                               uint64_t content) {
    damage_.Begin(width, height, whole);
    damage_.SetContent(content);
    IntoTiles sink{damage_};
    WalkDrawn(sink, width, height, view);
}

void RenderSystem::DrawFrame(GlRenderer& gl, int width, int height, bool keepUnchanged) {
    const ViewSetup view = CurrentView(width, height);
    const CameraMatrices& camera = view.camera;
    const auto keep = [&] {
        gl.KeepFrame();
        lastDrawCalls_ = 0;
    };
    // Nothing counted a change since the frame on screen was made from the same view: it is
    // this frame, known without gathering it. Taken before the gathering, which may count
    // changes of its own (a layout placing what moved), so that the next frame looks again.
    const uint64_t inputs = keepUnchanged ? InputsDigest(width, height, view) : 0;
    if (keepUnchanged && gl.ShowsInputs(inputs)) return keep();

    // Everything is gathered before anything is drawn: only the part of the screen where the
    // frame differs from the one the window shows is drawn, and nothing when that is none.
    ++framesGathered_;
    drawList_.Clear();
    for (const Renderer* r : renderers_) r->Collect(drawList_);
    for (ParticleBatch& batch : particleBatches_) batch.Clear();
    for (const ParticleSystem* p : particleSystems_)
        particleBatches_[p->drawsOverInterface()].Add(p->simulation(), camera.right, camera.up);
    canvasBatch_.Clear();
    for (CanvasSource* canvas : canvases_) canvas->BuildCanvas(canvasBatch_, width, height);

    DamageAreas areas;
    areas.count = 1;  // an empty rectangle: the whole screen
    if (keepUnchanged) {
        const uint64_t whole = WholeDigest(width, height, view);
        const uint64_t content = ContentDigest(width, height, view, whole);
        if (gl.ShowsContent(content)) {
            gl.SetShownInputs(inputs);
            return keep();
        }
        TrackDamage(width, height, view, whole, content);
        areas = gl.ChangedAreas(damage_);
        if (areas.empty()) {
            // Its tiles are the shown frame's, so is its picture, whatever moved off screen:
            // the next frame like it is known by its content alone.
            gl.SetShownFrame(damage_, inputs);
            return keep();
        }
    }

    const Matrix4 screen =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    for (int i = 0; i < areas.count; ++i) {
        gl.BeginWorldFrame(width, height, view.background, drawList_, camera, light_,
                           areas.rects[i], i > 0);
        gl.DrawWorld(drawList_, camera, light_);
        DrawEffects(gl, camera, false);
        if (!canvasBatch_.empty()) gl.DrawCanvas(canvasBatch_, screen, false);
        gl.DrawOverInterface(drawList_);
        DrawEffects(gl, camera, true);
    }
    lastDrawCalls_ = gl.drawCalls();
    if (keepUnchanged) gl.SetShownFrame(damage_, inputs);
}

void RenderSystem::DrawEffects(GlRenderer& gl, const CameraMatrices& camera, bool overInterface) {
    gl.DrawParticles(particleBatches_[overInterface], camera);

    const Matrix4 viewProjection = camera.projection * camera.view;
    for (WorldText* text : texts_) {
        if (text->drawsOverInterface() != overInterface) continue;
        const CanvasBatch* glyphs = ShownGlyphs(*text);
        if (!glyphs) continue;
        gl.DrawCanvas(*glyphs, viewProjection * text->transform().localToWorldMatrix(), true);
    }
}

// The field of view is vertical and in degrees. Eye and target must differ and must not lie on one
// vertical line, since the cross product with the fixed up vector would then vanish and leave no
// valid axes.
CameraMatrices LookAtCamera(Vector3 eye, Vector3 target, float fieldOfView, float aspect,
                            float nearPlane, float farPlane) {
    CameraMatrices c;
    c.position = eye;
    c.view = glm::lookAtLH(eye, target, Vector3(0, 1, 0));
    c.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    // Rows of the view's rotation are the camera's axes in world space.
    c.right = Vector3(c.view[0][0], c.view[1][0], c.view[2][0]);
    c.up = Vector3(c.view[0][1], c.view[1][1], c.view[2][1]);
    // No sign flip is needed: in a left-handed view the camera looks along +Z, so the third row is
    // already forward.
    c.forward = Vector3(c.view[0][2], c.view[1][2], c.view[2][2]);
    return c;
}

}  // namespace engine
