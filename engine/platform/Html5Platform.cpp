#include "engine/platform/Html5Platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;

// `code` names the physical key, not the character it types, so the W, A, S, D block keeps its
// place on other keyboard layouts.
struct KeyCode {
    const char* code;  // KeyboardEvent.code
    Key key;
};
constexpr KeyCode kKeys[] = {
    {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down}, {"KeyA", Key::A},           {"KeyD", Key::D},
    {"KeyS", Key::S},         {"KeyW", Key::W},           {"KeyQ", Key::Q},
    {"KeyE", Key::E},         {"Space", Key::Space},      {"Enter", Key::Return},
    {"Escape", Key::Escape},  {"F11", Key::F11},          {"F12", Key::F12}};

// A key outside the table gives Key::None, which OnKey drops.
Key ToKey(const char* code) {
    for (const KeyCode& k : kKeys)
        if (std::strcmp(k.code, code) == 0) return k.key;
    return Key::None;
}

// `user` is the `this` that Open registered, so the cast restores exactly the type that went in.
Html5Platform& Of(void* user) {
    return *static_cast<Html5Platform*>(user);
}

// The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".
// clang-format off
EM_JS(bool, FullScreenEnabled, (), { return !!document.fullscreenEnabled; });

// Of the current context, which the page may have made before Open (web/shell.html).
EM_JS(bool, DrawingBufferPreserved, (), {
    return !!GLctx.getContextAttributes().preserveDrawingBuffer;
});

// The canvas's parent is what fills the screen, so the page's layout of the canvas holds there.
EM_JS(void, ToggleCanvasFullScreen, (const char* selector), {
    if (document.fullscreenElement) {
        document.exitFullscreen().catch((error) => console.warn('gridsiege: full screen not left: ' + error.message));
        return;
    }
    const canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return;
    canvas.parentElement.requestFullscreen().catch(
        (error) => console.warn('gridsiege: full screen refused: ' + error.message));
});
// clang-format on

EM_BOOL MouseDown(int, const EmscriptenMouseEvent* e, void* user) {
    if (e->button != 0) return EM_FALSE;
    Of(user).OnMouse(true, true, static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    return EM_TRUE;
}
EM_BOOL MouseUp(int, const EmscriptenMouseEvent* e, void* user) {
    if (e->button != 0) return EM_FALSE;
    Of(user).OnMouse(true, false, static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    return EM_FALSE;
}
EM_BOOL MouseMove(int, const EmscriptenMouseEvent* e, void* user) {
    Of(user).OnMouse(false, false, static_cast<double>(e->targetX),
                     static_cast<double>(e->targetY));
    return EM_FALSE;
}
EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
    Of(user).OnTouch(type, e);
    return EM_TRUE;  // no synthetic mouse events after the touch
}
EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* e, void* user) {
    if (e->repeat) return EM_FALSE;
    Of(user).OnKey(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_FALSE;
}
EM_BOOL Resize(int, const EmscriptenUiEvent*, void* user) {
    Of(user).OnResize();
    return EM_FALSE;
}
EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    Of(user).OnVisibility(e->hidden);
    return EM_FALSE;
}
// True prevents the event's default: without that the browser never gives the context back.
EM_BOOL ContextLost(int, const void*, void* user) {
    Of(user).OnContextLost();
    return EM_TRUE;
}
EM_BOOL ContextRestored(int, const void*, void* user) {
    Of(user).OnContextRestored();
    return EM_TRUE;
}

}  // namespace

Html5Platform::Html5Platform(Html5PlatformSettings settings) : settings_(std::move(settings)) {}

Html5Platform::~Html5Platform() {
    if (RenderSystem::backend() == &renderer_) RenderSystem::SetBackend(nullptr);
    if (!context_) return;
    const char* canvas = settings_.canvas.c_str();
    emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    emscripten_set_webglcontextlost_callback(canvas, nullptr, true, nullptr);
    emscripten_set_webglcontextrestored_callback(canvas, nullptr, true, nullptr);
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
    renderer_.Shutdown();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

bool Html5Platform::Open(std::string& error) {
    if (context_) return true;
    const char* canvas = settings_.canvas.c_str();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;  // masked sprites (StencilRole)
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = settings_.preserveDrawingBuffer ? EM_TRUE : EM_FALSE;
    // WebGL 2's core is all the renderer uses: turning on every extension the browser offers
    // (Emscripten's default) costs a round trip to the GPU process for each, before any frame.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0) {
        error = "this browser offers no WebGL 2 on " + settings_.canvas;
        return false;
    }
    context_ = context;
    emscripten_webgl_make_context_current(context);
    // A context the page made early is the one the canvas has: what it keeps decides how frames
    // are drawn.
    if (const bool preserved = DrawingBufferPreserved();
        preserved != settings_.preserveDrawingBuffer) {
        Log::Warning(std::string("Html5Platform: the canvas's context ") +
                     (preserved ? "preserves" : "does not preserve") +
                     " its drawing buffer; frames are drawn for that");
        settings_.preserveDrawingBuffer = preserved;
    }
    if (!StartRenderer()) {
        error = "the renderer's shaders did not build (see the log)";
        return false;
    }
    emscripten_set_mousedown_callback(canvas, this, true, MouseDown);
    emscripten_set_mousemove_callback(canvas, this, true, MouseMove);
    // A drag that leaves the canvas still ends when the button comes up.
    emscripten_set_mouseup_callback(canvas, this, true, MouseUp);
    emscripten_set_touchstart_callback(canvas, this, true, Touch);
    emscripten_set_touchmove_callback(canvas, this, true, Touch);
    emscripten_set_touchend_callback(canvas, this, true, Touch);
    emscripten_set_touchcancel_callback(canvas, this, true, Touch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, KeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, KeyEvent);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, Resize);
    emscripten_set_visibilitychange_callback(this, true, Visibility);
    emscripten_set_webglcontextlost_callback(canvas, this, true, ContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, true, ContextRestored);
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS)
        hidden_ = visibility.hidden;
    FitCanvas();
    return true;
}

bool Html5Platform::StartRenderer() {
    if (!renderer_.Initialize()) return false;
    renderer_.SetBackBufferKept(settings_.preserveDrawingBuffer);
    renderer_.SetWindowBlankedLate(!settings_.preserveDrawingBuffer);
    renderer_.SetSceneryLayerEnabled(settings_.sceneryLayer);
    // A new context's drawing buffer holds nothing of the frames shown before.
    renderer_.ForgetShownFrame();
    // The shaders compile in the GPU process while the page builds its scene.
    renderer_.BeginPrograms();
    RenderSystem::SetBackend(&renderer_);
    return true;
}

void Html5Platform::OnContextLost() {
    if (contextLost_) return;
    contextLost_ = true;
    Log::Warning("Html5Platform: the browser took the WebGL context away; drawing waits for it");
    // The game goes on as a headless run does, drawing nothing. Every GL call of a lost context
    // is ignored, so the renderer lets go of its names here without touching the restored one.
    if (RenderSystem::backend() == &renderer_) RenderSystem::SetBackend(nullptr);
    renderer_.Shutdown();
}

void Html5Platform::OnContextRestored() {
    if (!contextLost_) return;
    contextLost_ = false;
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
    // The renderer's new context serial sends every mesh and texture to upload again.
    if (!StartRenderer())
        Log::Error("Html5Platform: the renderer did not start in the restored context");
}

double Html5Platform::PixelRatio() const {
    return std::clamp(emscripten_get_device_pixel_ratio(), 1.0,
                      std::max(settings_.maxPixelRatio, 1.0));
}

void Html5Platform::FitCanvas() {
    resized_ = false;
    const char* canvas = settings_.canvas.c_str();
    emscripten_get_element_css_size(canvas, &cssWidth_, &cssHeight_);
    const double ratio = PixelRatio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    if (width != drawableWidth_ || height != drawableHeight_) {
        // A canvas's buffer is allocated anew whenever its size is set, even to the same size.
        int shownWidth = 0, shownHeight = 0;
        emscripten_get_canvas_element_size(canvas, &shownWidth, &shownHeight);
        if (width != shownWidth || height != shownHeight)
            emscripten_set_canvas_element_size(canvas, width, height);
        drawableWidth_ = width;
        drawableHeight_ = height;
    }
}

// Scales CSS pixels to canvas pixels and turns y upwards. On a 360 x 640 element with a 1080 x
// 1920 buffer, (100, 100) becomes (300, 1620). An element without size scales by 1, which avoids
// dividing by zero.
Vector2 Html5Platform::ToScreen(double cssX, double cssY) const {
    const double sx = cssWidth_ > 0 ? drawableWidth_ / cssWidth_ : 1.0;
    const double sy = cssHeight_ > 0 ? drawableHeight_ / cssHeight_ : 1.0;
    return {static_cast<float>(cssX * sx), static_cast<float>(drawableHeight_ - cssY * sy)};
}

// With `changesButton` false this is a plain move and `down` is ignored; a finger on the screen
// then keeps the pointer to itself. On a button change the pointer stays held while either the
// mouse or the finger holds it.
void Html5Platform::OnMouse(bool changesButton, bool down, double cssX, double cssY) {
    const Vector2 position = ToScreen(cssX, cssY);
    if (!changesButton) {
        if (finger_ < 0) pointer_.Move(position);
        return;
    }
    mouseHeld_ = down;
    pointer_.Set(position, mouseHeld_ || finger_ >= 0);
}

void Html5Platform::OnTouch(int type, const void* touchEvent) {
    const auto& e = *static_cast<const EmscriptenTouchEvent*>(touchEvent);
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && finger_ < 0) finger_ = t.identifier;
        if (t.identifier != finger_) continue;
        const Vector2 position =
            ToScreen(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        const bool lifted =
            type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
        if (lifted) finger_ = -1;
        pointer_.Set(position, lifted ? mouseHeld_ : true);
    }
}

// Holds up to 32 changes between two polls; further ones are dropped.
void Html5Platform::OnKey(const char* code, bool down) {
    const Key key = ToKey(code);
    if (key == Key::None || keyCount_ == keys_.size()) return;
    keys_[keyCount_++] = {key, down};
}

void Html5Platform::OnVisibility(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    lastFrame_ = 0;
    // Whether the page still shows the last frame after its time away is the browser's choice
    // (it may drop a hidden page's images): the first frame back draws the whole canvas.
    if (!hidden) renderer_.ForgetShownFrame();
    if (hidden && onHidden_) onHidden_(onHiddenUser_);
}

bool Html5Platform::PollEvents(InputState& input, ScreenState& screen) {
    if (!context_) return false;
    if (resized_) FitCanvas();
    for (size_t i = 0; i < keyCount_; ++i) input.SetKey(keys_[i].key, keys_[i].down);
    keyCount_ = 0;
    // One press or release per frame, so that a quick tap reaches every consumer.
    pointer_.Advance(input.pointer);
    screen.width = drawableWidth_;
    screen.height = drawableHeight_;
    screen.dpi = static_cast<float>(96.0 * PixelRatio());
    return true;
}

float Html5Platform::NextDelta() {
    const double now = emscripten_get_now();
    const double seconds = lastFrame_ > 0 ? (now - lastFrame_) / 1000.0 : 0.0;
    lastFrame_ = now;
    // The first frame, and the first after the page was hidden or stalled, count as one frame
    // at the default rate or less.
    if (seconds <= 0) return 1.0f / kDefaultFrameRate;
    // The cap keeps a stall from becoming one huge step: after 2 seconds the frame still gets
    // 0.25.
    return static_cast<float>(std::min(seconds, 0.25));
}

void Html5Platform::Present(int targetFrameRate) {
    (void)targetFrameRate;  // the browser paces the frames
    if (!context_ || contextLost_) return;
    // A kept frame touches no pixel of the canvas, and a WebGL canvas that nothing drew into
    // during a frame is not shown again: the page keeps showing the last frame drawn.
    const bool drawn = renderer_.frameNumber() != presentedFrame_;
    if (!renderer_.TakeKeptFrame() && !drawn) {
        // Nothing drew this frame (a scene without a render system): show black, not garbage.
        renderer_.BeginFrame(drawableWidth_, drawableHeight_, Color::Black());
    }
    presentedFrame_ = renderer_.frameNumber();
}

bool Html5Platform::fullScreenAvailable() {
    return FullScreenEnabled();
}

void Html5Platform::ToggleFullScreen() {
    ToggleCanvasFullScreen(settings_.canvas.c_str());
}

bool Html5Platform::SaveScreenshot(const std::string& path, std::string& error) {
    if (!context_ || contextLost_) {
        error =
            contextLost_ ? "the canvas's WebGL context is lost" : "the canvas has no WebGL context";
        return false;
    }
    // The drawing buffer is cleared once the browser shows it, so the last frame is drawn again.
    if (!RenderSystem::RedrawLast())
        renderer_.BeginFrame(drawableWidth_, drawableHeight_, Color::Black());
    PixelImage image = renderer_.ReadPixels();
    if (!image.WritePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
