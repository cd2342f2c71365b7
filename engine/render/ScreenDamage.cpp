#include "engine/render/ScreenDamage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScreenDamage::Begin(int width, int height, uint64_t whole) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    whole_ = whole;
    content_ = 0;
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

namespace {

// Tiles, inclusive.
struct TileBox {
    int c0, r0, c1, r1;
    int area() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
    bool touches(int c, int r) const {
        return c >= c0 - 1 && c <= c1 + 1 && r >= r0 - 1 && r <= r1 + 1;
    }
};

TileBox Union(const TileBox& a, const TileBox& b) {
    return {std::min(a.c0, b.c0), std::min(a.r0, b.r0), std::max(a.c1, b.c1), std::max(a.r1, b.r1)};
}

// What one more pass over the frame costs beside its pixels (the draw calls of the whole list
// again, the scenery copy's set-up), in tiles of drawing: groups closer than that share a box.
constexpr int kPassTiles = 6 * 32 * 32 / (ScreenDamage::kTile * ScreenDamage::kTile);
// Groups followed while scanning; past that, a tile joins the group it enlarges least.
constexpr int kGroups = 16;

}  // namespace

PixelRect DamageAreas::bounds() const {
    if (count == 0) return {};
    PixelRect b = rects[0];
    for (int i = 1; i < count; ++i) {
        const PixelRect& r = rects[i];
        const int x1 = std::max(b.x + b.width, r.x + r.width);
        const int y1 = std::max(b.y + b.height, r.y + r.height);
        b.x = std::min(b.x, r.x);
        b.y = std::min(b.y, r.y);
        b.width = x1 - b.x;
        b.height = y1 - b.y;
    }
    return b;
}

DamageAreas ScreenDamage::ChangedAreasSince(const ScreenDamage& shown) const {
    DamageAreas areas;
    if (shown.width_ != width_ || shown.height_ != height_ || shown.whole_ != whole_ ||
        shown.tiles_.size() != tiles_.size()) {
        areas.rects[0] = {0, 0, width_, height_};
        areas.count = 1;
        return areas;
    }
    TileBox groups[kGroups];
    int n = 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const size_t t = static_cast<size_t>(r) * columns_ + c;
            if (tiles_[t] == shown.tiles_[t]) continue;
            const TileBox tile{c, r, c, r};
            int join = -1;
            for (int g = 0; g < n && join < 0; ++g)
                if (groups[g].touches(c, r)) join = g;
            if (join < 0 && n < kGroups) {
                groups[n++] = tile;
                continue;
            }
            if (join < 0) {
                int least = 0;
                for (int g = 0; g < n; ++g)
                    if (Union(groups[g], tile).area() - groups[g].area() <
                        Union(groups[least], tile).area() - groups[least].area())
                        least = g;
                join = least;
            }
            groups[join] = Union(groups[join], tile);
        }
    // Join the pair whose common box adds the fewest tiles while that costs less than a pass of
    // its own, or while there are more groups than boxes.
    while (n > 1) {
        int a = 0, b = 1, added = 1 << 30;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const int extra =
                    Union(groups[i], groups[j]).area() - groups[i].area() - groups[j].area();
                if (extra < added) {
                    added = extra;
                    a = i;
                    b = j;
                }
            }
        if (n <= DamageAreas::kMax && added > kPassTiles) break;
        groups[a] = Union(groups[a], groups[b]);
        groups[b] = groups[--n];
    }
    for (int g = 0; g < n; ++g) {
        const TileBox& box = groups[g];
        PixelRect& rect = areas.rects[areas.count++];
        rect = {box.c0 * kTile, box.r0 * kTile, (box.c1 + 1) * kTile, (box.r1 + 1) * kTile};
        rect.width = std::min(rect.width, width_) - rect.x;
        rect.height = std::min(rect.height, height_) - rect.y;
    }
    return areas;
}

}  // namespace engine
