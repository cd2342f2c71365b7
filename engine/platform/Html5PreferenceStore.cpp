#include "engine/platform/Html5PreferenceStore.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace engine {

namespace {

// `ready` is a function pointer, which JavaScript knows as its index in the function table.
// (The formatter takes the bodies for C++ and would break their arrows.)
// clang-format off
EM_JS(void, LoadFromIndexedDb, (const char* folder, int ready, void* user), {
    Module.gsStore.load(UTF8ToString(folder), () => wasmTable.get(ready)(user));
});

EM_JS(void, PersistToIndexedDb, (), { Module.gsStore.persist(); });

EM_JS(void, TellNotKept, (const char* reason), { Module.gsStore.tell(UTF8ToString(reason)); });
// clang-format on

}  // namespace

void Html5PreferenceStore::Save() {
    if (held_) {
        wanted_ = true;
        return;
    }
    FilePreferenceStore::Save();
    // A newer game's file is neither loaded nor written here, nor in the browser: the player
    // hears that this page keeps nothing (once, however often it saves).
    if (keptAsItIs())
        TellNotKept("the stored preferences come from a newer version of the game");
    else
        Persist();
}

bool Html5PreferenceStore::ReleaseSaves() {
    held_ = false;
    if (!wanted_) return false;
    wanted_ = false;
    Save();
    return true;
}

void Html5PreferenceStore::MountAndLoad(const std::filesystem::path& folder, void (*ready)(void*),
                                        void* user) {
    LoadFromIndexedDb(folder.c_str(), static_cast<int>(reinterpret_cast<intptr_t>(ready)), user);
}

void Html5PreferenceStore::Persist() {
    PersistToIndexedDb();
}

}  // namespace engine
