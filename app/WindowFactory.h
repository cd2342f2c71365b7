#pragma once
#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace gridsiege {

// The windowed platform, or none with the reason in `error`.
std::unique_ptr<engine::Platform> CreateWindowPlatform(std::string& error);

}  // namespace gridsiege
