#pragma once
// Whether something manages the window's screen. SDL asks the window manager for a desktop
// fullscreen window; an X server that runs none (a kiosk, a bare virtual display) ignores the
// request, and the window must cover the screen by itself.

struct SDL_Window;

namespace engine {

// False only on X11 when the root window names no running window manager; true elsewhere
// (other video drivers place fullscreen windows themselves).
bool WindowManagerRuns(SDL_Window* window);

}  // namespace engine
