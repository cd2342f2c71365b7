/*
 * Checks that each shape call of the painter gives the same pixels as filling the whole canvas
 * from a plain distance function. Each case pairs a paint call with a distance written out by
 * hand, negative inside the shape and positive outside. The test runs the call on one painter and
 * the distance through Shape on a second of equal size and background, then compares their
 * textures. A third painter holding only the background shows that the shape left a mark.
 */
#include "content/feedback/PicturePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// Each shape paints only the pixels near its box; painted over the whole canvas from the same
// distance, every pixel must come out the same (a box cut too small leaves an edge unpainted).
struct ShapeCase {
    std::string name;
    int size;
    std::function<void(PicturePainter&)> paint;
    std::function<float(Vector2)> distance;
    // Goes to Shape beside the distance; 0 goes with the paint calls that pass no outline.
    float outline;
};

// Here half is the full half-size, rounded corner included. A point 0.18 right of the centre, with
// half {0.18, 0.56} and corner 0.18, gives q = (0.18, -0.38), so 0.18 + 0 - 0.18 = 0: exactly on
// the edge.
float BoxDistance(Vector2 p, Vector2 centre, Vector2 half, float corner) {
    const Vector2 q = glm::abs(p - centre) - half + corner;
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

// Clamping t to the segment rounds both ends. The ends must differ, since equal ones would divide
// zero by zero.
float LineDistance(Vector2 p, Vector2 a, Vector2 b, float width) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - width * 0.5f;
}

TEST(PicturePainterTest, AShapePaintsTheSamePixelsAsOverTheWholeCanvas) {
    const Color ink = Color::Hex(0x4A2C0F, 0.8f);
    const ShapeCase cases[] = {
        {"circle", 96,
         [&](PicturePainter& p) {
             p.Circle({0.2f, -0.1f}, 0.37f, ink);
         },
         [](Vector2 q) { return glm::length(q - Vector2(0.2f, -0.1f)) - 0.37f; }, 0},
        {"ring over the edge", 64,
         [&](PicturePainter& p) {
             p.Circle({0.9f, 0.8f}, 0.5f, ink, 0.08f);
         },
         [](Vector2 q) { return glm::length(q - Vector2(0.9f, 0.8f)) - 0.5f; }, 0.08f},
        {"circle under a pixel", 7,
         [&](PicturePainter& p) {
             p.Circle({0.1f, 0.1f}, 0.05f, ink);
         },
         [](Vector2 q) { return glm::length(q - Vector2(0.1f, 0.1f)) - 0.05f; }, 0},
        {"rounded box", 160,
         [&](PicturePainter& p) {
             p.RoundedBox({-0.12f, 0.28f}, {0.18f, 0.56f}, 0.18f, ink);
         },
         [](Vector2 q) {
             return BoxDistance(q, {-0.12f, 0.28f}, {0.18f, 0.56f}, 0.18f);
         },
         0},
        {"box outline past the corner", 33,
         [&](PicturePainter& p) {
             p.RoundedBox({-0.8f, -0.9f}, {0.4f, 0.3f}, 0.1f, ink, 0.1f);
         },
         [](Vector2 q) {
             return BoxDistance(q, {-0.8f, -0.9f}, {0.4f, 0.3f}, 0.1f);
         },
         0.1f},
        {"diagonal line", 128,
         [&](PicturePainter& p) {
             p.Line({-0.42f, -0.3f}, {-0.62f, 0.02f}, 0.36f, ink);
         },
         [](Vector2 q) {
             return LineDistance(q, {-0.42f, -0.3f}, {-0.62f, 0.02f}, 0.36f);
         },
         0},
        {"hairline across", 50,
         [&](PicturePainter& p) {
             p.Line({-1.2f, 0.31f}, {1.3f, 0.33f}, 0.01f, ink);
         },
         [](Vector2 q) {
             return LineDistance(q, {-1.2f, 0.31f}, {1.3f, 0.33f}, 0.01f);
         },
         0},
        {"line whose ends meet: a dot", 40,
         [&](PicturePainter& p) {
             // Equal ends would break LineDistance, so the expected shape is a circle of half the
             // width, 0.15.
             p.Line({0.1f, 0.2f}, {0.1f, 0.2f}, 0.3f, ink);
         },
         [](Vector2 q) { return glm::length(q - Vector2(0.1f, 0.2f)) - 0.15f; }, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PicturePainter near(c.size), whole(c.size);
        // Over a painted background, so that a pixel wrongly left alone shows too.
        near.Circle({0, 0}, 2, Color::Hex(0x4FB3FF, 0.5f));
        // Both painters need the same background, or the comparison would fail on pixels the shape
        // never touches.
        whole.Circle({0, 0}, 2, Color::Hex(0x4FB3FF, 0.5f));
        c.paint(near);
        whole.Shape(c.distance, ink, c.outline);
        const auto pixels = near.ToTexture()->pixels();
        EXPECT_EQ(pixels, whole.ToTexture()->pixels());
        PicturePainter blank(c.size);
        blank.Circle({0, 0}, 2, Color::Hex(0x4FB3FF, 0.5f));
        // Two painters that both drew nothing would still match each other, so the result must
        // also differ from the bare background.
        EXPECT_NE(pixels, blank.ToTexture()->pixels()) << "the shape painted nothing";
    }
}

}  // namespace
}  // namespace content
