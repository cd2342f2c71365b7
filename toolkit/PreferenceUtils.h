#pragma once
#include <string>

namespace TarnGames::Tools {

class PreferenceUtils {
  public:
    // Migrates an integer entry to a double written as text ("G17", current culture): reads
    // `oldKey` with -1 as the default and, unless it is -1 (taken as absent), deletes it and
    // stores the text under `newKey`. The store is not flushed.
    static void ConvertIntToDoubleString(const std::string& oldKey, const std::string& newKey);

    PreferenceUtils() = delete;
};

}  // namespace TarnGames::Tools
