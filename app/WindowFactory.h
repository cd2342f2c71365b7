#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace gridsiege {

// The windowed platform, or none with the reason in `error`. Unless `escapeQuits`, Escape is
// left to the program (the gallery's "back").
std::unique_ptr<engine::Platform> CreateWindowPlatform(
    std::string& error, bool escapeQuits = true, const std::filesystem::path& programCache = {});

}  // namespace gridsiege
