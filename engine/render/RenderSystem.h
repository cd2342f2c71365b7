#pragma once
// Drawing, step 9 of the frame. Renderers, particle systems, world texts and canvases join the
// scene's RenderSystem while they are active; Draw() steps the particle effects, then (when a
// GL backend is attached, i.e. there is a window or an off-screen context) draws: the opaque and
// transparent world passes, particles, world texts, then every canvas in screen pixels, then the
// particles and world texts marked to draw over the interface.
// Animators play their clips at step 7, beside the tweens, so that LateUpdate sees the pose.
//
// The view comes from the camera source when one is set and answers; else from the main camera
// (Camera::main(), after the camera brains have run); else from SetFallbackCamera's view. Nothing
// here allocates per frame once the lists have grown to the scene's size.
//
// A window frame whose inputs (VisibleChanges's count, the size, the view, the light) are those
// of the frame on screen is that frame: it is kept before anything is gathered. Otherwise what
// it draws is gathered and compared by its digest, then by its screen tiles.
#include <functional>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/VisibleChanges.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ParticleBatch.h"

namespace engine {

class Scene;
class Renderer;
class ParticleSystem;
class WorldText;
class Animator;

// Something that draws 2-D interface in screen pixels (origin bottom-left), in ascending order.
class CanvasSource {
  public:
    virtual ~CanvasSource() = default;
    virtual int canvasOrder() const { return 0; }
    // Appends this canvas's shapes, images and texts for a screen of the given size.
    virtual void BuildCanvas(CanvasBatch& batch, int screenWidth, int screenHeight) = 0;
    // Whether everything BuildCanvas reads counts its changes (VisibleChanges), so that the
    // same count and screen size build the same canvas. A source that does not say so makes
    // every window frame gather what it draws to find out whether it changed.
    virtual bool countsItsChanges() const { return false; }
};

struct ViewSetup {
    CameraMatrices camera;
    Color background = Color::Hex(0x31A8D8);
};

class RenderSystem : public FrameSystem {
  public:
    // A new system's frames are no other's: counted, so that one made where a destroyed one
    // stood never takes that one's frame on screen for its own.
    explicit RenderSystem(Scene& scene) : scene_(scene) { VisibleChanges::Count(); }
    ~RenderSystem() override;

    void UpdateTweens() override;  // animators
    void Draw() override;

    void Add(Renderer& renderer) { Join(renderers_, renderer); }
    void Remove(Renderer& renderer);
    void Add(ParticleSystem& particles) { Join(particleSystems_, particles); }
    void Remove(ParticleSystem& particles);
    void Add(WorldText& text) { Join(texts_, text); }
    void Remove(WorldText& text);
    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator);
    // The source must stay alive until removed.
    void AddCanvas(CanvasSource& canvas);
    void RemoveCanvas(CanvasSource& canvas);

    // Fills the view for a screen of the given size; false when there is no camera to draw with.
    using CameraSource = std::function<bool(int width, int height, ViewSetup& view)>;
    void SetCameraSource(CameraSource source) { cameraSource_ = std::move(source); }
    void SetFallbackCamera(const ViewSetup& view) { fallback_ = view; }
    DirectionalLight& light() { return light_; }

    // The backend to draw with; none: step effects only (headless runs). Process-wide, set by
    // the platform that owns the GL context.
    static void SetBackend(GlRenderer* renderer);
    static GlRenderer* backend();

    // Draws the frame of the RenderSystem that ran Draw() last again, into the backend's current
    // framebuffer, without stepping anything: what a screenshot taken after the frame was
    // presented must show, whatever the driver left in the back buffer, and what an off-screen
    // capture of a headless run draws. False when no RenderSystem drew or there is no backend.
    // With a size, draws at that size instead of the scene's screen size (an off-screen target).
    static bool RedrawLast(int width = 0, int height = 0);

    // How many renderers and effects are registered (active and enabled), for tests.
    size_t rendererCount() const { return renderers_.size(); }
    size_t particleSystemCount() const { return particleSystems_.size(); }

    // What the last Draw() produced, for tests and benchmarks.
    const DrawList& drawList() const { return drawList_; }
    int lastDrawCalls() const { return lastDrawCalls_; }
    // How many window frames gathered what they draw; the others were known to be the frame on
    // screen by their inputs alone.
    uint64_t framesGathered() const { return framesGathered_; }

  private:
    template <class T>
    static void Join(std::vector<T*>& list, T& item) {
        list.push_back(&item);
        VisibleChanges::Count();
    }
    void StepParticles(float dt);
    // What a window frame is made from besides the scene's sources, which count their changes:
    // the change count, the size, the view and the light (a camera source and the light are
    // read, not counted). 0 when a canvas does not count its changes.
    uint64_t InputsDigest(int width, int height, const ViewSetup& view) const;
    ViewSetup CurrentView(int width, int height) const;
    // With `keepUnchanged`, a frame that looks like the one the window shows is kept, not drawn.
    void DrawFrame(GlRenderer& gl, int width, int height, bool keepUnchanged);
    // The digest of what touches every pixel: size, view, light, scenery, canvas textures.
    uint64_t WholeDigest(int width, int height, const ViewSetup& view) const;
    // Everything this frame draws, in drawing order, handed to `sink` with its digest.
    template <class Sink>
    void WalkDrawn(Sink& sink, int width, int height, const ViewSetup& view) const;
    uint64_t ContentDigest(int width, int height, const ViewSetup& view, uint64_t whole) const;
    // Fills damage_ with this frame's screen tiles.
    void TrackDamage(int width, int height, const ViewSetup& view, uint64_t whole,
                     uint64_t content);
    // The particles and world texts drawn before the canvases, or those that draw over them.
    void DrawEffects(GlRenderer& gl, const CameraMatrices& camera, bool overInterface);

    Scene& scene_;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<WorldText*> texts_;
    std::vector<Animator*> animators_;
    std::vector<CanvasSource*> canvases_;
    CameraSource cameraSource_;
    ViewSetup fallback_;
    DirectionalLight light_;
    DrawList drawList_;
    ParticleBatch particleBatches_[2];  // under the interface, over it
    CanvasBatch canvasBatch_;
    ScreenDamage damage_;
    int lastDrawCalls_ = 0;
    uint64_t framesGathered_ = 0;
};

// A left-handed perspective view from `eye` towards `target` (vertical field of view in
// degrees), for scenes that have no camera component.
CameraMatrices LookAtCamera(Vector3 eye, Vector3 target, float fieldOfView, float aspect,
                            float nearPlane = 0.3f, float farPlane = 1000.0f);

}  // namespace engine
