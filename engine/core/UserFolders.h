#pragma once
// Where a player's files live, after the XDG base directory rules: the data folder (the
// preference store, the analytics file) and the cache folder (linked shader programs; deleting
// it only costs the next start a compile).
//
// The rules say a relative path in an XDG variable is invalid and is ignored, so a variable
// holding "data" or "./x" falls back to the default under $HOME just as an unset or empty one
// does; otherwise the game's progress would follow the directory it was started from.
#include <filesystem>

namespace engine {

// `xdgValue` (the variable's value, may be null) when it is an absolute path; else
// `home`/`fallbackUnderHome` when `home` is a non-empty path; else the working folder's
// `lastResort`. Then `leaf` below whichever was chosen (except for `lastResort`).
std::filesystem::path ResolveUserFolder(const char* xdgValue, const char* home,
                                        const std::filesystem::path& fallbackUnderHome,
                                        const std::filesystem::path& leaf,
                                        const std::filesystem::path& lastResort);

// $XDG_DATA_HOME/gridsiege, else ~/.local/share/gridsiege, else ./gridsiege-data.
std::filesystem::path DefaultDataDir();
// $XDG_CACHE_HOME/gridsiege, else ~/.cache/gridsiege, else ./gridsiege-cache.
std::filesystem::path DefaultCacheDir();

}  // namespace engine
