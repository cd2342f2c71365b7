#pragma once
// Pixels on the CPU, uploaded by the GL backend on first use (and again after SetPixels). Like
// Mesh, a texture may outlive the GL context: its GL name goes to a release list on
// destruction and the backend deletes it while its context is current, and it is uploaded
// again into a fresh name under a context other than the one that made it.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFormat {
    R8,     // one coverage channel (the glyph atlas); samples as (1, 1, 1, r)
    RGBA8,  // straight (not premultiplied) alpha
};

class Texture {
  public:
    Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // Rows bottom to top, as GL reads them.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void SetPixels(std::vector<uint8_t> pixels);
    // The pixels to change in place (their size stays): counted as a change and uploaded again,
    // as SetPixels is, without a copy of the whole picture. Not to be kept past the edit.
    std::vector<uint8_t>& EditPixels();
    uint32_t version() const { return version_; }

    struct GpuTexture {
        unsigned name = 0;
        uint32_t version = 0;
        uint32_t context = 0;  // GlRenderer::context() of the name; 0: none
    };
    GpuTexture& gpu() const { return gpu_; }
    // GL names of destroyed textures, for the backend to delete; the list is emptied.
    static void TakeReleased(std::vector<GpuTexture>& out);

  private:
    int width_, height_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
    mutable GpuTexture gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
