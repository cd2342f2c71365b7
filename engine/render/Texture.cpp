#include "engine/render/Texture.h"

#include "engine/core/VisibleChanges.h"

namespace engine {

namespace {
// Never destroyed: textures held in static storage (the interface fonts' atlases) are destroyed
// at exit in an order no one controls, possibly after this list would have been; their names
// are then queued to a backend that will not come back, which is harmless.
std::vector<Texture::GpuTexture>& ReleaseList() {
    static auto* list = new std::vector<Texture::GpuTexture>;
    return *list;
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)) {
    pixels_.resize(static_cast<size_t>(width_) * height_ * (format_ == TextureFormat::R8 ? 1 : 4));
}

Texture::~Texture() {
    if (gpu_.name) ReleaseList().push_back(gpu_);
}

void Texture::SetPixels(std::vector<uint8_t> pixels) {
    VisibleChanges::Count();
    pixels_ = std::move(pixels);
    pixels_.resize(static_cast<size_t>(width_) * height_ * (format_ == TextureFormat::R8 ? 1 : 4));
    ++version_;
}

std::vector<uint8_t>& Texture::EditPixels() {
    VisibleChanges::Count();
    ++version_;
    return pixels_;
}

void Texture::TakeReleased(std::vector<GpuTexture>& out) {
    auto& list = ReleaseList();
    out.insert(out.end(), list.begin(), list.end());
    list.clear();
}

}  // namespace engine
