#pragma once
// The preference store of the web build: the same JSON file as on the desktop (written
// atomically, a damaged file set aside), in a folder of the page's memory that the browser's
// IndexedDB keeps (Html5PreferenceStore.js says how: tabs merge their changes, a store that
// cannot be kept is said so once on screen, nothing stored is wiped). Each save writes the file
// and then hands it to IndexedDB, so a page closed right after a save still finds it on the
// next visit.
//
// MountAndLoad must finish before the store is made: IndexedDB answers asynchronously, so it
// calls `ready` once the folder holds what the browser kept (or is empty on a first visit, or
// when the browser keeps nothing).
#include <filesystem>

#include "engine/core/PreferenceStore.h"

namespace engine {

class Html5PreferenceStore : public FilePreferenceStore {
  public:
    using FilePreferenceStore::FilePreferenceStore;
    void Save() override;
    // While held, a save only notes that one is wanted; ReleaseSaves then writes once what all
    // of them would have (the page holds them while it builds its first screen, which asks for
    // three: a first visit's retention date and two switches). Whether it wrote; throws as Save
    // does.
    void HoldSaves() { held_ = true; }
    bool ReleaseSaves();

    // Reads the browser's copy into `folder`; then calls ready(user).
    static void MountAndLoad(const std::filesystem::path& folder, void (*ready)(void*), void* user);
    // Hands the folder's preference file to IndexedDB (asynchronously; problems are shown).
    static void Persist();

  private:
    bool held_ = false, wanted_ = false;
};

}  // namespace engine
