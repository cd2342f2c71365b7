#pragma once
#include <string_view>

class CopyToClipboardExtension {
  public:
    // Puts the text on the system clipboard (the platform's: SDL's, or the page's in the browser).
    // Without a display (no video subsystem running, as in headless runs) nothing is copied and an
    // info line says so. False when nothing was copied.
    static bool CopyToClipboard(std::string_view s);

    CopyToClipboardExtension() = delete;
};
