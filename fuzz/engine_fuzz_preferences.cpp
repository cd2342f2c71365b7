// The preference loader on arbitrary file contents: it loads values of the right types, or
// sets the file aside and starts from defaults; a loaded store written again loads the same.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("gs-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(p);
        engine::Log::SetEnabled(false);
        return p;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder() / "prefs.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        engine::FilePreferenceStore store(file);
        if (!store.setAside().empty()) {
            if (!store.values().empty()) std::abort();  // a damaged file gives defaults
            fs::remove(store.setAside());
            return 0;
        }
        const auto loaded = store.values();
        store.Save();
        engine::FilePreferenceStore again(file);
        if (again.values() != loaded) std::abort();
    } catch (const engine::PreferenceStoreError&) {
        // Refused with a message (the folder vanished, say): never silently wrong.
    }
    return 0;
}
