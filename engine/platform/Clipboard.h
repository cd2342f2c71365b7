#pragma once
// The system's clipboard belongs to the platform that runs: SDL's in the window build
// (SdlClipboard.cpp), the page's in the browser (Html5Clipboard.cpp).
#include <string>
#include <string_view>

namespace engine {

enum class ClipboardWrite {
    Copied,
    Unavailable,  // no clipboard to write to here (no display, a page without one)
    Refused,      // there is one, and it said no
};

// Puts `text` on the clipboard; anything but Copied leaves the reason in `why`.
ClipboardWrite WriteClipboard(std::string_view text, std::string& why);

}  // namespace engine
