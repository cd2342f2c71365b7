/*
 * Reads four pixel rows of the back buffer before a swap and again after it, and takes equal bytes
 * to mean the swap kept the image. AfterSwap reuses the size BeforeSwap stored, so the two calls
 * must bracket the same swap. The first sampled pair settles the answer for good.
 */
#include "engine/render/BackBufferProbe.h"

#include <algorithm>

#include "engine/render/Gl.h"

namespace engine {

namespace {
constexpr int kRows = 4;  // spread over the height, at its eighths 1, 3, 5 and 7

bool OneColour(const std::vector<uint8_t>& rgba) {
    for (size_t i = 4; i + 3 < rgba.size(); i += 4)
        if (!std::equal(rgba.begin(), rgba.begin() + 4, rgba.begin() + static_cast<long>(i)))
            return false;
    return true;
}
}  // namespace

void BackBufferProbe::ReadRows(std::vector<uint8_t>& into) const {
    const size_t row = static_cast<size_t>(width_) * 4;
    into.resize(row * kRows);
    // The window's own buffer, whatever the renderer last read from.
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A height of 960 reads rows 120, 360, 600 and 840.
    for (int r = 0; r < kRows; ++r)
        glReadPixels(0, height_ * (2 * r + 1) / (2 * kRows), width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     into.data() + row * static_cast<size_t>(r));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void BackBufferProbe::BeforeSwap(int width, int height) {
    // Cleared first, so a skipped frame cannot make AfterSwap compare rows from an earlier one.
    sampled_ = false;
    if (decided_ || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    ReadRows(before_);
    sampled_ = !OneColour(before_);
}

bool BackBufferProbe::AfterSwap() {
    // Without a sample the answer stays as it was, undecided or final.
    if (!sampled_) return decided_;
    sampled_ = false;
    ReadRows(after_);
    kept_ = after_ == before_;
    decided_ = true;
    // Its memory is of no more use.
    std::vector<uint8_t>().swap(before_);
    std::vector<uint8_t>().swap(after_);
    return true;
}

}  // namespace engine
