/*
 * Folds the digests of what is drawn into one running hash per screen tile, then compares two such
 * grids to find the rectangle to redraw. Begin comes first, as it sizes and clears the grid.
 */
#include "engine/render/ScreenDamage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScreenDamage::Begin(int width, int height, uint64_t whole) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounded up: a width of 100 gives 4 columns, the last only 4 pixels wide.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    whole_ = whole;
    tiles_.assign(static_cast<size_t>(columns_) * rows_, 0);
}

void ScreenDamage::Mix(size_t tile, uint64_t digest) {
    uint64_t& t = tiles_[tile];
    // Multiplying after the xor makes the result depend on the order of the digests.
    t = (t ^ digest) * 0x9E3779B185EBCA87ull;
    t ^= t >> 29;
}

void ScreenDamage::Add(const Rect& box, uint64_t digest) {
    if (tiles_.empty()) return;
    // A pixel of margin for antialiased edges.
    const auto column = [&](float x) {
        return std::clamp(static_cast<int>(std::floor(x / kTile)), 0, columns_ - 1);
    };
    const auto row = [&](float y) {
        return std::clamp(static_cast<int>(std::floor(y / kTile)), 0, rows_ - 1);
    };
    const float x0 = box.x - 1, y0 = box.y - 1, x1 = box.x + box.width + 1,
                y1 = box.y + box.height + 1;
    if (!(x1 > 0 && y1 > 0 && x0 < width_ && y0 < height_)) return;  // off screen (or NaN)
    for (int r = row(y0); r <= row(y1); ++r)
        for (int c = column(x0); c <= column(x1); ++c)
            Mix(static_cast<size_t>(r) * columns_ + c, digest);
}

void ScreenDamage::AddEverywhere(uint64_t digest) {
    for (size_t t = 0; t < tiles_.size(); ++t) Mix(t, digest);
}

PixelRect ScreenDamage::ChangedSince(const ScreenDamage& shown) const {
    const PixelRect whole{0, 0, width_, height_};
    if (shown.width_ != width_ || shown.height_ != height_ || shown.whole_ != whole_ ||
        shown.tiles_.size() != tiles_.size())
        return whole;
    // An inside-out box: c1 stays -1 when no tile differs.
    int c0 = columns_, r0 = rows_, c1 = -1, r1 = -1;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const size_t t = static_cast<size_t>(r) * columns_ + c;
            if (tiles_[t] == shown.tiles_[t]) continue;
            c0 = std::min(c0, c);
            c1 = std::max(c1, c);
            r0 = std::min(r0, r);
            r1 = std::max(r1, r);
        }
    if (c1 < 0) return {};
    // Width and height hold the right and top edges until the clipping below. Example: on a 100
    // pixel wide screen with only column 3 changed, x is 96, the edge 128 is cut to 100 and the
    // width becomes 4.
    PixelRect box{c0 * kTile, r0 * kTile, (c1 + 1) * kTile, (r1 + 1) * kTile};
    box.width = std::min(box.width, width_) - box.x;
    box.height = std::min(box.height, height_) - box.y;
    return box;
}

}  // namespace engine
