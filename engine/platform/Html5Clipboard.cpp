#include <emscripten/emscripten.h>

#include "engine/platform/Clipboard.h"

namespace {
// The page's clipboard; browsers allow the write during a user's gesture only.
// The JavaScript of EM_JS and EM_ASM is no C++: clang-format would write "=>" as "= >".
// clang-format off
EM_JS(int, WritePageClipboard, (const char* text), {
    if (!navigator.clipboard) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
    return 1;
});
// clang-format on
}  // namespace

namespace engine {

ClipboardWrite WriteClipboard(std::string_view text, std::string& why) {
    const std::string terminated(text);
    if (!WritePageClipboard(terminated.c_str())) {
        why = "No clipboard in this page: text not copied";
        return ClipboardWrite::Unavailable;
    }
    return ClipboardWrite::Copied;
}

}  // namespace engine
