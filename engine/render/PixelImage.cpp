/*
 * Reads single pixels from an RGBA image and saves it as a PNG, encoding wholly in memory first so
 * that a failed encode leaves the file at the path untouched.
 */
#include "engine/render/PixelImage.h"

#include <stb_image_write.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {

Color32 PixelImage::At(int x, int y) const {
    // Widened before multiplying, so large images do not overflow int; at width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool PixelImage::WritePng(const std::string& path) const {
    // The encoder reads through a bare pointer, so a short buffer would be overrun; surplus bytes
    // are ignored.
    if (empty() || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("Screenshot: nothing to write to " + path);
        return false;
    }
    std::vector<unsigned char> png;
    // Captures nothing, so it converts to the C callback; the output vector arrives through
    // `context`.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Screenshot: cannot encode " + path);
        return false;
    }
    // A reader never sees half a picture, and a link or a device at `path` is never replaced.
    std::string why;
    if (!WriteFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), why)) {
        Log::Error("Screenshot: cannot write " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace engine
