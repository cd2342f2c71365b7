// Whatever position a platform or a script hands over, the frame's pointer is a point on the
// screen before anything reads it: far-off and infinite coordinates at the edge, coordinates
// that are no number at the last position.
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/Harness.h"

namespace engine {
namespace {

TEST(PointerOnScreenTest, EveryFramesPointerIsAFinitePointOnTheScreen) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector2 given;
        Vector2 seen;
    };
    // The screen is 540 x 960; the pointer was at (100, 200) the frame before.
    const Case cases[] = {
        {"inside", {300, 400}, {300, 400}},
        {"on the far corner", {540, 960}, {540, 960}},
        {"past the left and the top", {-5, 2000}, {0, 960}},
        {"far off", {-3e38f, 3e38f}, {0, 960}},
        {"infinite", {inf, -inf}, {540, 0}},
        {"no number", {nan, nan}, {100, 200}},
        {"no number on one axis", {nan, 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Harness h;
        h.Press({100, 200});
        h.MoveTo(c.given);
        EXPECT_EQ(h.app().pointerPosition(), c.seen);
        EXPECT_EQ(Input::mousePosition(), Vector3(c.seen.x, c.seen.y, 0));
    }
}

}  // namespace
}  // namespace engine
