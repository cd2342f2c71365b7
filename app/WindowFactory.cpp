/*
 * Creates the SDL window platform and hands it to the caller only once it has opened.
 */
#include "app/WindowFactory.h"

#include "engine/platform/SdlPlatform.h"

namespace gridsiege {

std::unique_ptr<engine::Platform> CreateWindowPlatform(std::string& error, bool escapeQuits,
                                                       const std::filesystem::path& programCache) {
    engine::SdlPlatformSettings settings;
    settings.escapeQuits = escapeQuits;
    settings.programCache = programCache;
    auto platform = std::make_unique<engine::SdlPlatform>(settings);
    if (!platform->Open(error)) {
        // Appended, so the reason Open gave stays in front; the platform that failed to open is
        // destroyed on return.
        error += " (play on a desktop or under xvfb-run, or run with --headless)";
        return nullptr;
    }
    return platform;
}

}  // namespace gridsiege
