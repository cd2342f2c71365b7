#pragma once
// Where a frame differs from the one before it, in screen tiles. Each thing drawn adds its
// digest to every tile its screen box touches (in drawing order, so that a change of order shows
// too); the tiles whose digests differ from the frame on screen, boxed together, are all that
// needs drawing again when the window's back buffer still holds that frame. Changes far apart
// (a coin counter at the top, smoke over one grid, a pop over the other) stay apart: the tiles
// are grouped into a few boxes, so that the space between them is not drawn. A change of what
// every pixel depends on (the view, the light, the size, the scenery) damages the whole screen.
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

// A rectangle of whole pixels, origin bottom-left; empty when width or height is 0.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The boxes a frame draws, apart from one another; none when nothing changed.
struct DamageAreas {
    static constexpr int kMax = 4;
    PixelRect rects[kMax];
    int count = 0;
    bool empty() const { return count == 0; }
    // The box around all of them (empty when there are none).
    PixelRect bounds() const;
};

class ScreenDamage {
  public:
    // Pixels. Small enough that a coin pop rising or a smoke puff drifting redraws little
    // more than itself; each tile costs a digest per drawing over it.
    static constexpr int kTile = 16;

    // Starts a frame of this size; `whole` stands for everything that touches every pixel.
    void Begin(int width, int height, uint64_t whole);
    // Something drawn over `box` (screen pixels, may reach outside the screen).
    void Add(const Rect& box, uint64_t digest);
    // Something whose screen box is unknown (it reaches behind the camera): every tile.
    void AddEverywhere(uint64_t digest);

    // The tiles that differ from `shown` (the frame on screen), in at most DamageAreas::kMax
    // boxes clipped to the screen: two groups of tiles share a box when drawing the space
    // between them costs less than a pass of its own. The whole screen when `shown` is of
    // another size or view; none when nothing changed.
    DamageAreas ChangedAreasSince(const ScreenDamage& shown) const;
    // The box around those.
    PixelRect ChangedSince(const ScreenDamage& shown) const {
        return ChangedAreasSince(shown).bounds();
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // The digest of everything the frame draws, in drawing order, without where (0: unknown).
    // Two frames of equal content have equal tiles, since each box follows from what the digests
    // hold and from the view and size in `whole`: an unchanged frame is found before any box is.
    void SetContent(uint64_t content) { content_ = content; }
    uint64_t content() const { return content_; }

  private:
    void Mix(size_t tile, uint64_t digest);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    uint64_t whole_ = 0, content_ = 0;
    std::vector<uint64_t> tiles_;
};

}  // namespace engine
