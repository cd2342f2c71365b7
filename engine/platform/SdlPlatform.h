#pragma once
// The SDL2 window: a resizable portrait window (540 x 960 by default, the largest of that shape
// that fits where the screen is smaller: WindowFit.h; high-DPI aware, F11 toggles full screen) with
// an OpenGL 3.3 core context that the RenderSystem draws into. The pointer is the left mouse
// button, or the first finger on a touch screen; the keyboard feeds the keys. Closing the window or
// pressing Escape (unless the settings give Escape to the program) quits and saves the preference
// store; losing the focus shows in ScreenState::focused. Screen sizes and pointer positions are in
// drawable pixels (origin bottom-left), so a high-DPI screen gets its full resolution. Presses and
// releases are queued (PointerQueue), one per frame, so a click that goes down and up between two
// frames is still seen. Frames are paced to the target frame rate (60 when the game sets none) by
// sleeping before the next frame. A frame the renderer kept (it looks like the one on screen) is
// not swapped: the window keeps its image, and the frame costs only its sleep.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/PointerQueue.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/BackBufferProbe.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PixelImage.h"

struct SDL_Window;

namespace engine {

struct SdlPlatformSettings {
    std::string title = "Grid Siege";
    int width = 540, height = 960;  // window size in screen points
    bool fullscreen = false;
    bool hidden = false;  // no window on screen (still a GL drawable); for tests
    // Save the preference store when the player quits (window closed, Escape).
    bool savePreferencesOnQuit = true;
    // Escape quits; off when the program gives Escape a meaning of its own (the game's pause,
    // the gallery's "back").
    bool escapeQuits = true;
    // Where the renderer keeps its linked shader programs between runs; empty: nowhere.
    std::filesystem::path programCache;
    // The window's icon (rows top to bottom); empty: the desktop's default.
    PixelImage icon;
};

class SdlPlatform : public Platform {
  public:
    explicit SdlPlatform(SdlPlatformSettings settings = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window, the GL context and the renderer, and makes the renderer the
    // RenderSystem's backend. False with `error` set when any of it fails (no GL 3.3). Without a
    // display SDL falls back to its off-screen driver: frames are drawn, just not shown.
    bool Open(std::string& error);
    bool isOpen() const { return window_ != nullptr; }

    bool PollEvents(InputState& input, ScreenState& screen) override;
    float NextDelta() override;
    void Present(int targetFrameRate) override;
    void AwaitNextFrame() override;
    bool hasWindow() const override { return window_ != nullptr; }
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    void SetFullscreen(bool fullscreen);
    void ToggleFullScreen() override { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    void RequestQuit() { quit_ = true; }
    // Makes this window's GL context the current one (after another context was used).
    void MakeCurrent();
    GlRenderer& renderer() { return renderer_; }
    // Whether a frame with content has shown if the swap keeps the back buffer (until then,
    // whole frames), for tests.
    bool backBufferProbed() const { return probe_.decided(); }
    // The drawable's size in pixels.
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }

  private:
    void UpdateDrawableSize();
    // Fullscreen with no window manager to ask: the window itself covers its display, and
    // comes back to where it was. False: the display's bounds are unknown.
    bool CoverDisplay(bool cover);
    Vector2 ToScreen(float windowX, float windowY) const;  // window points -> drawable pixels
    Vector2 FingerToScreen(float x, float y) const;        // 0..1 of the window -> pixels
    void Quit();

    SdlPlatformSettings settings_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlRenderer renderer_;
    BackBufferProbe probe_;  // whether a swap keeps the back buffer, from the first frames
    int drawableWidth_ = 0, drawableHeight_ = 0;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool fullscreen_ = false;
    bool managed_ = true;  // a window manager runs (it makes windows fullscreen)
    WindowRect windowed_;  // where the window was before it covered the display itself
    bool quit_ = false;
    bool quitHandled_ = false;
    bool mouseHeld_ = false;
    bool focused_ = true;
    int64_t finger_ = -1;  // the finger that drives the pointer, -1: none
    PointerQueue pointer_;
    uint64_t lastFrame_ = 0;       // performance counter at the last NextDelta
    uint64_t nextPresent_ = 0;     // performance counter the next swap should wait for
    uint64_t presentedFrame_ = 0;  // renderer frame number at the last Present
};

}  // namespace engine
