#include "app/WindowFactory.h"

#include "content/icon/GameIcon.h"
#include "engine/platform/SdlPlatform.h"

namespace gridsiege {

namespace {
// Window managers scale the one picture the window gives them to their title bars and task
// switchers; 64 pixels is sharp at both.
constexpr int kWindowIconPixels = 64;
}  // namespace

std::unique_ptr<engine::Platform> CreateWindowPlatform(std::string& error, bool escapeQuits,
                                                       const std::filesystem::path& programCache) {
    engine::SdlPlatformSettings settings;
    settings.escapeQuits = escapeQuits;
    settings.programCache = programCache;
    settings.icon = content::PaintGameIcon(kWindowIconPixels);
    auto platform = std::make_unique<engine::SdlPlatform>(settings);
    if (!platform->Open(error)) {
        error += " (play on a desktop or under xvfb-run, or run with --headless)";
        return nullptr;
    }
    return platform;
}

}  // namespace gridsiege
