// Which part of the screen a frame must draw again, from the tiles its drawings cover.
#include <gtest/gtest.h>

#include "engine/render/ScreenDamage.h"

namespace engine {
namespace {

// The expected rectangles below fit tiles of 32 pixels: 16 whole columns take up 512 of the 540
// pixels, and a narrower one of 28 remains.
constexpr int kWidth = 540, kHeight = 960, kTile = ScreenDamage::kTile;
// Boxes below grow by a pixel for antialiased edges; each lies inside the tiles it names.

// A box inside tile (column, row), `columns` by `rows` tiles, clear of its tiles' edges.
Rect InTiles(int column, int row, int columns = 1, int rows = 1) {
    return {column * kTile + 4.0f, row * kTile + 4.0f, (columns - 1) * kTile + kTile - 8.0f,
            (rows - 1) * kTile + kTile - 8.0f};
}

struct Drawing {
    Rect box;
    // Stands for how the drawing looks: the same box with another digest counts as a change.
    uint64_t digest;
};

// Builds a frame as the renderer would, Begin first and then the drawings in order. The value
// whole covers what affects the entire picture, so a different one makes all of it dirty.
ScreenDamage Frame(std::initializer_list<Drawing> drawings, uint64_t whole = 1,
                   int width = kWidth) {
    ScreenDamage frame;
    frame.Begin(width, kHeight, whole);
    for (const Drawing& d : drawings) frame.Add(d.box, d.digest);
    return frame;
}

TEST(ScreenDamageTest, OnlyTheTilesWhereTheFramesDifferAreDrawnAgain) {
    const Drawing coin{InTiles(3, 6), 7};
    const Drawing label{InTiles(9, 21, 4, 3), 9};
    const ScreenDamage shown = Frame({coin, label});
    struct Case {
        const char* what;
        ScreenDamage next;
        PixelRect expected;
    };
    const Case cases[] = {
        {"the same frame", Frame({coin, label}), {}},
        {"the coin changed", Frame({{coin.box, 8}, label}), {3 * kTile, 6 * kTile, kTile, kTile}},
        {"the coin moved right: where it was and where it is",
         Frame({{InTiles(5, 6), 7}, label}),
         {3 * kTile, 6 * kTile, 3 * kTile, kTile}},
        {"the label is gone", Frame({coin}), {9 * kTile, 21 * kTile, 4 * kTile, 3 * kTile}},
        {"apart, the order does not matter", Frame({label, coin}), {}},
        {"the view changed", Frame({coin, label}, 2), {0, 0, kWidth, kHeight}},
        {"the window was resized", Frame({coin, label}, 1, 600), {0, 0, 600, kHeight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.next.ChangedSince(shown), c.expected);
    }
}

TEST(ScreenDamageTest, DrawingsOverEachOtherInAnotherOrderAreAChange) {
    const Rect box = InTiles(3, 6);
    const ScreenDamage shown = Frame({{box, 7}, {box, 5}});
    EXPECT_EQ(Frame({{box, 5}, {box, 7}}).ChangedSince(shown),
              (PixelRect{3 * kTile, 6 * kTile, kTile, kTile}));
}

TEST(ScreenDamageTest, TheBoxIsClippedToTheScreenAndWhatIsOffScreenCostsNothing) {
    const ScreenDamage shown = Frame({});
    // Half off the right edge: the last column of tiles, cut at the screen's edge.
    const int last = (kWidth - 1) / kTile;
    ASSERT_NE(kWidth % kTile, 0) << "the last column is cut";
    const PixelRect edge = Frame({{{kWidth - 6.0f, 4, 40, kTile - 8.0f}, 3}}).ChangedSince(shown);
    EXPECT_EQ(edge, (PixelRect{last * kTile, 0, kWidth - last * kTile, kTile}));
    EXPECT_TRUE(Frame({{{-200, 10, 40, 10}, 3}}).ChangedSince(shown).empty());
    ScreenDamage everywhere = Frame({});
    everywhere.AddEverywhere(4);
    EXPECT_EQ(everywhere.ChangedSince(shown), (PixelRect{0, 0, kWidth, kHeight}));
}

TEST(ScreenDamageTest, ChangesFarApartAreDrawnInBoxesOfTheirOwn) {
    // Each changed drawing lies in one tile: {x, y} are tile columns and rows.
    const auto changed = [&](std::initializer_list<std::pair<int, int>> tiles) {
        ScreenDamage frame;
        frame.Begin(kWidth, kHeight, 1);
        for (const auto& [c, r] : tiles) frame.Add(InTiles(c, r), 3);
        return frame.ChangedAreasSince(Frame({}));
    };
    struct Case {
        const char* what;
        DamageAreas areas;
        int boxes;
        int tilesDrawn;
    };
    const Case cases[] = {
        {"a coin counter at the top, a pop at the bottom", changed({{2, 28}, {8, 4}}), 2, 2},
        {"neighbours share a box", changed({{2, 10}, {3, 10}, {2, 11}}), 1, 4},
        {"a gap smaller than a pass: one box", changed({{2, 10}, {4, 10}}), 1, 3},
        // Five groups (two corner tiles touch): the two along the bottom row join, which
        // adds fewer tiles (15) than any other pair.
        {"more groups than boxes: joined where that adds least",
         changed({{0, 0}, {16, 0}, {0, 29}, {16, 29}, {8, 15}, {1, 1}}), 4, 4 + 1 + 17 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.areas.count, c.boxes);
        int drawn = 0;
        for (int i = 0; i < c.areas.count; ++i) {
            const PixelRect& r = c.areas.rects[i];
            drawn += (r.width + kTile - 1) / kTile * ((r.height + kTile - 1) / kTile);
            for (int j = i + 1; j < c.areas.count; ++j) {
                const PixelRect& o = c.areas.rects[j];
                EXPECT_FALSE(r.x < o.x + o.width && o.x < r.x + r.width && r.y < o.y + o.height &&
                             o.y < r.y + r.height)
                    << "boxes " << i << " and " << j << " overlap";
            }
        }
        EXPECT_EQ(drawn, c.tilesDrawn);
    }
}

}  // namespace
}  // namespace engine
