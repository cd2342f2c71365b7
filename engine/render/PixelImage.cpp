#include "engine/render/PixelImage.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Color32 PixelImage::At(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool PixelImage::WritePng(const std::string& path) const {
    if (empty() || rgba.size() < static_cast<size_t>(width) * height * 4) {
        Log::Error("Screenshot: nothing to write to " + path);
        return false;
    }
    std::vector<unsigned char> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Screenshot: cannot encode " + path);
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a picture; the
    // temporary name is per process so two writers of one path cannot take each other's file.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool ok = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file) ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine
