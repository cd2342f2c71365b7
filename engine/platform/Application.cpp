#include "engine/platform/Application.h"

namespace engine {

bool Application::Frame() {
    if (quit_) return false;
    scene_.MakeCurrent();
    if (!platform_.PollEvents(scene_.input(), scene_.screen())) {
        quit_ = true;
        return false;
    }
    scene_.RunFrame(platform_.NextDelta());
    platform_.Present(scene_.clock().targetFrameRate);
    return true;
}

uint64_t Application::RunFrames(uint64_t count) {
    uint64_t n = 0;
    while (n < count && Frame()) ++n;
    return n;
}

bool Application::RunUntil(const std::function<bool()>& done, uint64_t maxFrames) {
    for (uint64_t n = 0; n < maxFrames; ++n) {
        if (!Frame()) return false;
        if (done()) return true;
    }
    return false;
}

void Application::Run() {
    while (Frame()) {
    }
}

}  // namespace engine
