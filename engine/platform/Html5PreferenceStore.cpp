#include "engine/platform/Html5PreferenceStore.h"

#include <emscripten/emscripten.h>

#include <cstdint>

namespace engine {

namespace {

// `ready` is a function pointer, which JavaScript knows as its index in the function table.
EM_JS(void, MountIdbfs, (const char* folder, int ready, void* user), {
    const path = UTF8ToString(folder);
    try { FS.mkdirTree(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.warn("preferences: the browser's copy could not be read (" + error + "); starting from defaults");
        wasmTable.get(ready)(user);
    });
});

// One hand-over at a time: a save during one marks another to follow, which then carries
// every change made meanwhile.
EM_JS(void, SyncIdbfs, (), {
    const sync = Module.gsPersist || (Module.gsPersist = {busy: false, again: false});
    if (sync.busy) { sync.again = true; return; }
    sync.busy = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.error("preferences: not kept by the browser (" + error + ")");
        if (sync.again) { sync.again = false; run(); return; }
        sync.busy = false;
    });
    run();
});

}  // namespace

void Html5PreferenceStore::Save() {
    FilePreferenceStore::Save();
    Persist();
}

void Html5PreferenceStore::MountAndLoad(const std::filesystem::path& folder, void (*ready)(void*),
                                        void* user) {
    MountIdbfs(folder.c_str(), static_cast<int>(reinterpret_cast<intptr_t>(ready)), user);
}

void Html5PreferenceStore::Persist() {
    SyncIdbfs();
}

}  // namespace engine
