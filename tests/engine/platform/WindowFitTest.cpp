/*
 * Runs FitWindow over a table of usable areas with a 540 x 960 window asked for, comparing each
 * result with an exact rectangle and then with the area's four edges.
 */
#include <gtest/gtest.h>

#include "engine/platform/WindowFit.h"

namespace engine {
namespace {

TEST(WindowFitTest, TheWindowKeepsItsShapeInsideTheUsableArea) {
    struct Case {
        const char* screen;
        WindowRect usable;
        // The tighter side sets the scale and the spare room is halved, fractions dropped: 600
        // high gives 337.5, so 337 wide, at x (1024 - 337) / 2 = 343. The sliver still gets one
        // pixel each way.
        WindowRect want;
    };
    // The asked size is the game's 540 x 960.
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 1024}, {370, 32, 540, 960}},
        {"exactly the height", {0, 0, 800, 960}, {130, 0, 540, 960}},
        {"a laptop", {0, 0, 1366, 768}, {467, 0, 432, 768}},
        {"a laptop under a top panel", {0, 27, 1366, 741}, {475, 27, 416, 741}},
        {"a netbook", {0, 0, 1024, 600}, {343, 0, 337, 600}},
        {"a netbook with a dock at the left", {64, 0, 960, 600}, {375, 0, 337, 600}},
        {"the second screen, to the right", {1920, 0, 1366, 768}, {2387, 0, 432, 768}},
        {"narrower than the window", {0, 0, 400, 1000}, {0, 144, 400, 711}},
        {"a sliver", {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const WindowRect got = FitWindow(c.usable, 540, 960);
        EXPECT_EQ(got, c.want) << c.screen << ": got " << got.x << ',' << got.y << ' ' << got.width
                               << 'x' << got.height;
        // These bounds hold whatever the table says, so a mistyped expectation cannot hide a
        // window that leaves the area.
        EXPECT_GE(got.x, c.usable.x) << c.screen;
        EXPECT_GE(got.y, c.usable.y) << c.screen;
        EXPECT_LE(got.x + got.width, c.usable.x + c.usable.width) << c.screen;
        EXPECT_LE(got.y + got.height, c.usable.y + c.usable.height) << c.screen;
    }
}

}  // namespace
}  // namespace engine
