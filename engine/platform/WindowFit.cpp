/*
 * Scales an oversized window down by its tighter side, then centres it in the usable area.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <cstdint>

namespace engine {

WindowRect FitWindow(const WindowRect& usable, int width, int height) {
    WindowRect fit{0, 0, width, height};
    if (width > usable.width || height > usable.height) {
        // Whichever side binds gives the scale; the other side rounds down, so it fits too.
        const int64_t byWidth = int64_t(usable.width) * height,
                      byHeight = int64_t(usable.height) * width;
        // Asked 540 x 960 in 1366 x 768: 1311360 against 414720, so height binds and width becomes
        // 414720 / 960 = 432.
        if (byWidth < byHeight) {
            fit.width = usable.width;
            fit.height = static_cast<int>(byWidth / width);
        } else {
            fit.height = usable.height;
            fit.width = static_cast<int>(byHeight / height);
        }
    }
    // Rounding down can leave a very thin shape with a zero side.
    fit.width = std::max(fit.width, 1);
    fit.height = std::max(fit.height, 1);
    fit.x = usable.x + (usable.width - fit.width) / 2;
    fit.y = usable.y + (usable.height - fit.height) / 2;
    return fit;
}

}  // namespace engine
