/*
 * Turns compiler type names into readable text, the short form being cut from the full one.
 */
#include "util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TarnGames {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. If demangling fails, the raw name is returned.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace TarnGames

namespace TarnGames {

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // The last "::" outside template arguments.
    int depth = 0;
    // Stays 0 when there is no outer "::", keeping the whole name. "std::vector<int,
    // std::allocator<int> >" cuts at 5, giving "vector<int, std::allocator<int> >".
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace TarnGames
