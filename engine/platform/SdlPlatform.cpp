#include "engine/platform/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/SdlWindowManager.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

Key ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_Q:
            return Key::Q;
        case SDL_SCANCODE_E:
            return Key::E;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_F12:
            return Key::F12;
        default:
            return Key::None;
    }
}

constexpr int kDefaultFrameRate = 60;

}  // namespace

SdlPlatform::SdlPlatform(SdlPlatformSettings settings) : settings_(std::move(settings)) {}

SdlPlatform::~SdlPlatform() {
    if (RenderSystem::backend() == &renderer_) RenderSystem::SetBackend(nullptr);
    if (context_) {
        SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
        renderer_.Shutdown();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays initialised to the end of the process: quitting it unloads the GL
    // driver, whose memory leak checkers then cannot tell from ours, and a later window (the
    // tests open many) would load it again.
}

namespace {
// Without a display SDL falls back to a driver that draws nowhere. That suits a hidden window
// (off-screen drawing), but a visible one nobody can see or close would run forever, so it
// counts as failing to open unless that driver was asked for.
bool OnADisplay(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (requested && name == requested) return true;
    error = "no display to open the window on";
    return false;
}

// The GL driver's libraries stay loaded to the end of the process. Some drivers unload parts of
// themselves when a context goes; a leak checker then finds their allocations in "unknown
// modules" it can neither name nor tell from ours. Pinned, each is named, so that the
// suppressions can name the driver's own leaks and nothing else.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Mesa's software rasterizer starts a thread per processor and wakes all of them for every scene
// it draws. The frames of play draw only the parts of a phone-sized screen that changed, too
// little for more than one thread to share: measured in paced play, each thread beyond the first
// cost processor time for its wake-ups (one 0.171 s a second, two 0.199, four 0.231, fifteen
// 0.396); more threads shorten only the whole frames of the fight camera's moves. Read when the
// driver loads, so set before the context; a value the user gave is kept, and other drivers
// ignore it.
void CapSoftwareRasterizerThreads() {
    constexpr unsigned kThreads = 1;
    if (SDL_getenv("LP_NUM_THREADS")) return;
    const unsigned threads = std::min(kThreads, std::max(1u, std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// The asked size on the first display, shrunk to its usable bounds when it does not fit there
// (SDL's own centring would put a 960-point window at y = -96 on a 768-point screen). A hidden
// window is nobody's to see, and keeps the asked size for its drawable.
WindowRect InitialPlacement(const SdlPlatformSettings& settings) {
    SDL_Rect usable;
    if (settings.hidden || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    return FitWindow({usable.x, usable.y, usable.w, usable.h}, settings.width, settings.height);
}

void SetWindowIcon(SDL_Window* window, const PixelImage& icon) {
    if (icon.empty()) return;
    // SDL copies the pixels into the window's icon property; the surface only borrows them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

bool SdlPlatform::Open(std::string& error) {
    if (window_) return true;
    CapSoftwareRasterizerThreads();
    // Touches drive the pointer themselves; SDL's synthetic mouse events would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Without a Wayland session SDL's first try, the Wayland driver, has its library print an
    // error of its own ("XDG_RUNTIME_DIR is invalid") before ours; skip it where it cannot work.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen,dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    if (!settings_.hidden && !OnADisplay(error)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // masked sprites (StencilRole)
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowRect place = InitialPlacement(settings_);
    window_ = SDL_CreateWindow(settings_.title.c_str(), place.x, place.y, place.width, place.height,
                               flags);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SetWindowIcon(window_, settings_.icon);
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = context;
    PinLoadedLibraries();
    managed_ = WindowManagerRuns(window_);
    fullscreen_ = settings_.fullscreen && managed_;
    if (settings_.fullscreen && !managed_) {
        SDL_SetWindowFullscreen(window_, 0);
        SetFullscreen(true);
    }
    // Pacing is ours (Present), so that a missing or forced vsync changes nothing.
    SDL_GL_SetSwapInterval(0);
    renderer_.SetProgramCache(settings_.programCache);
    if (!renderer_.Initialize()) {
        error = "the renderer did not start (see the log)";
        return false;
    }
    UpdateDrawableSize();
    // Whole frames until the first frame with content shows whether the swap keeps them.
    renderer_.SetBackBufferKept(false);
    RenderSystem::SetBackend(&renderer_);
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlPlatform::MakeCurrent() {
    if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void SdlPlatform::UpdateDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
}

Vector2 SdlPlatform::ToScreen(float windowX, float windowY) const {
    const float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / windowWidth_ : 1.0f;
    const float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / windowHeight_ : 1.0f;
    return {windowX * sx, static_cast<float>(drawableHeight_) - windowY * sy};
}

Vector2 SdlPlatform::FingerToScreen(float x, float y) const {
    return ToScreen(x * static_cast<float>(windowWidth_), y * static_cast<float>(windowHeight_));
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_) return;
    if (!managed_) {
        if (CoverDisplay(fullscreen)) fullscreen_ = fullscreen;
    } else {
        const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
        if (SDL_SetWindowFullscreen(window_, mode) == 0) fullscreen_ = fullscreen;
    }
    UpdateDrawableSize();
}

bool SdlPlatform::CoverDisplay(bool cover) {
    WindowRect to = windowed_;
    if (cover) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0)
            return false;
        to = {bounds.x, bounds.y, bounds.w, bounds.h};
    }
    SDL_SetWindowPosition(window_, to.x, to.y);
    SDL_SetWindowSize(window_, to.width, to.height);
    return true;
}

void SdlPlatform::Quit() {
    quit_ = true;
    if (quitHandled_ || !settings_.savePreferencesOnQuit) return;
    quitHandled_ = true;
    try {
        PreferenceStore::Current().Save();
    } catch (const PreferenceStoreError& e) {
        Log::Error(std::string("Preferences not saved: ") + e.what());
    }
}

bool SdlPlatform::PollEvents(InputState& input, ScreenState& screen) {
    if (!window_) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Quit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) Quit();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDrawableSize();
                // The window lost its image (uncovered, restored): the next frame draws it anew.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED)
                    renderer_.ForgetShownFrame();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                if (down && settings_.escapeQuits &&
                    event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
                    Quit();
                if (down && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
                    SetFullscreen(!fullscreen_);
                const Key key = ToKey(event.key.keysym.scancode);
                if (key != Key::None && !event.key.repeat) input.SetKey(key, down);
                break;
            }
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0)
                    pointer_.Move(ToScreen(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
                    pointer_.Set(ToScreen(static_cast<float>(event.button.x),
                                          static_cast<float>(event.button.y)),
                                 mouseHeld_ || finger_ >= 0);
                }
                break;
            case SDL_FINGERDOWN:
                if (finger_ < 0) finger_ = static_cast<int64_t>(event.tfinger.fingerId);
                [[fallthrough]];
            case SDL_FINGERMOTION:
                if (static_cast<int64_t>(event.tfinger.fingerId) == finger_)
                    pointer_.Set(FingerToScreen(event.tfinger.x, event.tfinger.y), true);
                break;
            case SDL_FINGERUP:
                if (static_cast<int64_t>(event.tfinger.fingerId) == finger_) {
                    finger_ = -1;
                    pointer_.Set(FingerToScreen(event.tfinger.x, event.tfinger.y), mouseHeld_);
                }
                break;
            default:
                break;
        }
    }
    // One press or release per frame, so that a quick click reaches every consumer.
    pointer_.Advance(input.pointer);
    screen.width = drawableWidth_;
    screen.height = drawableHeight_;
    screen.focused = focused_;
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        screen.dpi = ddpi;
    return !quit_;
}

float SdlPlatform::NextDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double seconds = lastFrame_ ? static_cast<double>(now - lastFrame_) / frequency : 0.0;
    lastFrame_ = now;
    // The very first frame, and any stall, count as a frame at the default rate or less.
    if (seconds <= 0) return 1.0f / kDefaultFrameRate;
    return static_cast<float>(std::min(seconds, 0.25));
}

void SdlPlatform::Present(int targetFrameRate) {
    if (!window_) return;
    // A kept frame looks like the one on screen: nothing is swapped, the window keeps its image.
    const bool kept = renderer_.TakeKeptFrame() && renderer_.frameNumber() == presentedFrame_;
    if (!kept) {
        if (renderer_.frameNumber() == presentedFrame_) {
            // Nothing drew this frame (a scene without a render system): show black, not garbage.
            renderer_.BeginFrame(drawableWidth_, drawableHeight_, Color::Black());
        }
        presentedFrame_ = renderer_.frameNumber();
        // Until the probe has decided every frame is whole (the back buffer is not known kept).
        const bool probing = !probe_.decided();
        if (probing) probe_.BeforeSwap(renderer_.width(), renderer_.height());
        SDL_GL_SwapWindow(window_);
        if (probing && probe_.AfterSwap()) renderer_.SetBackBufferKept(probe_.kept());
    }

    const int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextPresent_ == 0 || now > nextPresent_ + period) nextPresent_ = now;  // late: resync
    nextPresent_ += period;
}

void SdlPlatform::AwaitNextFrame() {
    if (!window_ || nextPresent_ == 0) return;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    // The system's sleep overshoots by about this much (its timer slack and the wake-up): a
    // shorter rest is nearer its end without a sleep, and a sleep would cost a wake-up for it.
    constexpr double kOvershoot = 60e-6;
    uint64_t now = 0;
    // Sleeps the rest of the frame away, in two steps: the second wakes close to the deadline,
    // so no time is spent spinning.
    for (int step = 0; step < 2 && (now = SDL_GetPerformanceCounter()) < nextPresent_; ++step) {
        const double remaining = static_cast<double>(nextPresent_ - now) / frequency;
        const double sleep = step == 0 ? remaining - 0.001 : remaining;
        if (sleep > kOvershoot) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    if (!window_) {
        error = "the window is not open";
        return false;
    }
    // Reading the front buffer is not supported everywhere (llvmpipe under Xvfb reads black) and
    // the back buffer is undefined after a swap, so the last frame is drawn again, unpresented.
    if (!RenderSystem::RedrawLast())
        renderer_.BeginFrame(drawableWidth_, drawableHeight_, Color::Black());
    glReadBuffer(GL_BACK);
    PixelImage image = renderer_.ReadPixels();
    if (!image.WritePng(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
