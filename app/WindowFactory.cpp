#include "app/WindowFactory.h"

#include <exception>

#include "engine/platform/SdlPlatform.h"

namespace gridsiege {

std::unique_ptr<engine::Platform> CreateWindowPlatform(std::string& error) {
    try {
        return std::make_unique<engine::SdlPlatform>();
    } catch (const std::exception& e) {
        error = std::string("cannot open the window: ") + e.what();
        return nullptr;
    }
}

}  // namespace gridsiege
