#pragma once
// The preference store of the web build: the same JSON file as on the desktop (written
// atomically, a damaged file set aside), in a folder that Emscripten's IDBFS keeps in the
// browser's IndexedDB. Each save writes the file and then hands the folder to IndexedDB, so a
// page closed right after a save still finds it on the next visit.
//
// MountAndLoad must finish before the store is made: IndexedDB answers asynchronously, so it
// calls `ready` once the folder holds what the browser kept (or is empty on a first visit).
#include <filesystem>

#include "engine/core/PreferenceStore.h"

namespace engine {

class Html5PreferenceStore : public FilePreferenceStore {
  public:
    using FilePreferenceStore::FilePreferenceStore;
    void Save() override;

    // Mounts IDBFS at `folder` and reads the browser's copy into it; then calls ready(user).
    static void MountAndLoad(const std::filesystem::path& folder, void (*ready)(void*), void* user);
    // Hands `folder`'s files to IndexedDB (asynchronously; errors go to the log).
    static void Persist();
};

}  // namespace engine
