/*
 * Makes a short readable class name and logs a warning about a duplicate manager.
 */
#include "board/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace singleton_detail {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter; if it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, but not those inside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Each "::" outside angle brackets moves the start past itself: a::B<c::D> becomes
        // B<c::D>.
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

void WarnDuplicate(std::string_view className) {
    engine::Log::Warning(
        std::string("There is more than one manager of this type in this scene : ") +
        std::string(className));
}

}  // namespace singleton_detail
