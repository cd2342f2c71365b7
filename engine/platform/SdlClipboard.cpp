/*
 * Copies text to the clipboard through SDL, reporting absent video separately from a failed call.
 */
#include <SDL.h>

#include "engine/platform/Clipboard.h"

namespace engine {

ClipboardWrite WriteClipboard(std::string_view text, std::string& why) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {  // headless runs start no video
        why = "No display: text not copied to the clipboard";
        return ClipboardWrite::Unavailable;
    }
    // A string_view may lack the terminating null SDL needs; a null inside it ends the copied text
    // early.
    const std::string terminated(text);
    if (SDL_SetClipboardText(terminated.c_str()) != 0) {
        why = std::string("Could not copy to the clipboard: ") + SDL_GetError();
        return ClipboardWrite::Refused;
    }
    return ClipboardWrite::Copied;
}

}  // namespace engine
