/*
 * Copies the size, focus, pointer and keys set by code into each frame's state, and reports a
 * requested quit.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

bool HeadlessPlatform::PollEvents(InputState& input, ScreenState& screen) {
    screen.width = width_;
    screen.height = height_;
    screen.focused = focused_;
    pointer_.Advance(input.pointer);
    for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k)
        input.SetKey(static_cast<Key>(k), keys_[k]);
    return !quit_;
}

}  // namespace engine
