#include "app/WindowFactory.h"

namespace gridsiege {

std::unique_ptr<engine::Platform> CreateWindowPlatform(std::string& error) {
    error = "this build has no window platform; run with --headless";
    return nullptr;
}

}  // namespace gridsiege
