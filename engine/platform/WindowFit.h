#pragma once
// Where a new window goes: inside the display's usable area (the screen less its panels and
// docks), at the asked size when that fits, else at the largest size of the same shape that
// does; centred either way. A portrait window asked at 540 x 960 opens at 432 x 768 on a
// 1366 x 768 screen, and never with its top or bottom off the screen.

namespace engine {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// `usable`: the display's usable bounds; `width` x `height`: the asked size (both > 0). The
// result's sides are at least 1, and their ratio is the asked one to within a pixel.
WindowRect FitWindow(const WindowRect& usable, int width, int height);

}  // namespace engine
