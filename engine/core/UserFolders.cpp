/*
 * Builds each folder path from environment values read afresh at every call, stopping at the first
 * usable one; nothing is created on disk or remembered between calls.
 */
#include "engine/core/UserFolders.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ResolveUserFolder(const char* xdgValue, const char* home,
                                        const std::filesystem::path& fallbackUnderHome,
                                        const std::filesystem::path& leaf,
                                        const std::filesystem::path& lastResort) {
    // Null is ruled out before a path is built from it; an empty value is not absolute, so it
    // falls through too.
    if (xdgValue && std::filesystem::path(xdgValue).is_absolute())
        return std::filesystem::path(xdgValue) / leaf;
    if (home && *home) return std::filesystem::path(home) / fallbackUnderHome / leaf;
    // No `leaf` here: the last-resort name already identifies the game.
    return std::filesystem::current_path() / lastResort;
}

std::filesystem::path DefaultDataDir() {
    return ResolveUserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share",
                             "gridsiege", "gridsiege-data");
}

std::filesystem::path DefaultCacheDir() {
    return ResolveUserFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"), ".cache",
                             "gridsiege", "gridsiege-cache");
}

}  // namespace engine
