#include "util/CopyToClipboardExtension.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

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
