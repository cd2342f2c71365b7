/*
 * Holds two builds of one function: under Emscripten it writes through the browser page's
 * clipboard, elsewhere through SDL. Each logs a line whenever it returns false.
 */
#include "util/CopyToClipboardExtension.h"

#include <string>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

namespace {
// The page's clipboard; browsers allow the write during a user's gesture only.
EM_JS(int, WriteClipboard, (const char* text), {
    if (!navigator.clipboard) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
    return 1;
});
}  // namespace

bool CopyToClipboardExtension::CopyToClipboard(std::string_view s) {
    // A string_view need not end in a null character, and the script side reads up to one.
    const std::string text(s);
    // A nonzero result means the write was requested; it finishes asynchronously, so a later
    // refusal by the browser does not show here.
    if (!WriteClipboard(text.c_str())) {
        engine::Log::Info("No clipboard in this page: text not copied");
        return false;
    }
    return true;
}
#else
#include <SDL.h>

bool CopyToClipboardExtension::CopyToClipboard(std::string_view s) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::Log::Info("No display: text not copied to the clipboard");
        return false;
    }
    const std::string text(s);  // SDL wants a terminated string
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}
#endif
