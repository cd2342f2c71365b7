/*
 * Hands the text to the engine's clipboard writer and reduces its outcome to a bool, logging the
 * writer's reason as information when the clipboard is unavailable and as a warning when it
 * refuses.
 */
#include "util/CopyToClipboardExtension.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"

bool CopyToClipboardExtension::CopyToClipboard(std::string_view s) {
    std::string why;
    switch (engine::WriteClipboard(s, why)) {
        case engine::ClipboardWrite::Copied:
            return true;
        case engine::ClipboardWrite::Unavailable:
            engine::Log::Info(why);
            return false;
        case engine::ClipboardWrite::Refused:
            engine::Log::Warning(why);
            return false;
    }
    return false;
}
