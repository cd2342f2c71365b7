#pragma once
// The browser page: a canvas with a WebGL 2 context that the RenderSystem draws into, on
// Emscripten's HTML5 API (web build only). The canvas fills the space the page gives it and
// draws at the device's pixel ratio up to a cap (Html5PlatformSettings::maxPixelRatio); sizes and
// pointer positions are in canvas pixels, origin bottom-left, as in the SDL window. The pointer is
// the left mouse button, or the first finger on a touch screen (later fingers are ignored until it
// lifts); presses and releases are queued (PointerQueue), one per frame. While the page is hidden
// the platform reads as paused: the page's loop runs no frames then, and the clock starts afresh
// when it shows again, so no frame spans the time away. Frames are paced by the browser
// (requestAnimationFrame), so Present only shows what was drawn. The browser may take the WebGL
// context away (a phone backgrounding the page, memory pressure, a GPU reset) and give it back:
// while it is lost the game runs on and draws nothing; when it is restored the renderer starts
// afresh in it (every mesh and texture uploads again) and the next frame is drawn whole.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/PointerQueue.h"
#include "engine/platform/Platform.h"
#include "engine/render/GlRenderer.h"

namespace engine {

struct Html5PlatformSettings {
    std::string canvas = "#canvas";  // CSS selector of the canvas to draw into
    // How much of a frame is drawn again. By default the canvas's drawing buffer is preserved:
    // a changed frame draws only its changed tiles (the browser then copies the buffer each
    // time it shows one, which costs far less than drawing the whole frame: the figures of
    // web/browser-test/figures.mjs). Not preserved (WebGL's default), an unchanged frame is
    // still kept, and any other is drawn whole.
    bool preserveDrawingBuffer = true;
    bool sceneryLayer = true;  // off: the scenery is drawn in every drawn frame (to compare)
    // The canvas's pixels per CSS pixel at most. A phone's device pixel ratio of 3 asks for
    // nine times the pixels of its CSS size (1170 x 2532 for 390 x 844), more than its GPU fills
    // at 60 frames a second, for a picture that at two (780 x 1688) is as sharp to the eye,
    // text and HUD included; the browser scales the canvas up to the screen.
    double maxPixelRatio = 2.0;
};

class Html5Platform : public Platform {
  public:
    explicit Html5Platform(Html5PlatformSettings settings = {});
    ~Html5Platform() override;
    Html5Platform(const Html5Platform&) = delete;
    Html5Platform& operator=(const Html5Platform&) = delete;

    // Creates the WebGL 2 context and the renderer, makes the renderer the RenderSystem's
    // backend and starts listening to the page. False with `error` set when the browser offers
    // no WebGL 2 or the shaders do not build.
    bool Open(std::string& error);

    bool PollEvents(InputState& input, ScreenState& screen) override;
    float NextDelta() override;
    void Present(int targetFrameRate) override;
    bool hasWindow() const override { return context_ != 0; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    // The canvas's container fills the screen, or leaves it. The browser allows the first only
    // during (or just after) a tap or a click: call it from a control the player pressed.
    void ToggleFullScreen() override;
    // Whether the browser lets the page fill the screen at all.
    static bool fullScreenAvailable();

    // The page is hidden (another tab, the phone locked): run no frames.
    bool paused() const { return hidden_; }
    // Called once each time the page goes hidden, before any frame is skipped (the moment
    // to keep what must survive the browser dropping the page).
    void SetOnHidden(void (*onHidden)(void*), void* user) {
        onHidden_ = onHidden;
        onHiddenUser_ = user;
    }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    GlRenderer& renderer() { return renderer_; }

    // The page's events, called from Emscripten's callbacks.
    void OnMouse(bool changesButton, bool down, double cssX, double cssY);
    void OnTouch(int type, const void* touchEvent);
    void OnKey(const char* code, bool down);
    void OnResize() { resized_ = true; }
    void OnVisibility(bool hidden);
    void OnContextLost();
    void OnContextRestored();

  private:
    // Initializes the renderer in the current context and makes it the RenderSystem's backend.
    bool StartRenderer();
    void FitCanvas();
    double PixelRatio() const;  // the canvas's pixels per CSS pixel
    Vector2 ToScreen(double cssX, double cssY) const;

    struct KeyChange {
        Key key;
        bool down;
    };

    Html5PlatformSettings settings_;
    intptr_t context_ = 0;
    GlRenderer renderer_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    double cssWidth_ = 0, cssHeight_ = 0;
    bool resized_ = true;
    bool hidden_ = false;
    bool contextLost_ = false;  // taken away by the browser and not given back yet
    bool mouseHeld_ = false;
    long finger_ = -1;  // the touch that drives the pointer, -1: none
    PointerQueue pointer_;
    std::array<KeyChange, 32> keys_{};  // key changes since the last frame, in order
    size_t keyCount_ = 0;
    double lastFrame_ = 0;  // milliseconds at the last NextDelta; 0: start afresh
    uint64_t presentedFrame_ = 0;
    void (*onHidden_)(void*) = nullptr;
    void* onHiddenUser_ = nullptr;
};

}  // namespace engine
