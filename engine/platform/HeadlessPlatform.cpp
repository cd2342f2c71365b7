#include "engine/platform/HeadlessPlatform.h"

namespace engine {

bool HeadlessPlatform::PollEvents(InputState& input, ScreenState& screen) {
    screen.width = width_;
    screen.height = height_;
    PointerState& p = input.pointer;
    p.position = pointer_;
    p.down = held_ && !p.held;
    p.up = !held_ && p.held;
    p.held = held_;
    for (size_t k = 1; k < static_cast<size_t>(Key::Count); ++k) input.SetKey(static_cast<Key>(k), keys_[k]);
    return !quit_;
}

}  // namespace engine
