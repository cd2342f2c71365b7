/*
 * Checks the geometry and the draw commands that CanvasBatch builds on the CPU, with no drawing
 * involved. Rects and images are appended as quads, neighbours that can be drawn alike share one
 * command, and the tests read back vertices, index ranges and boxes. Order matters throughout: a
 * command covers a consecutive run of indices, and Rotate works on the vertices from a given index
 * onwards.
 */
#include "engine/render/CanvasBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gives the box around every vertex of the batch, across all commands. The starting values lie far
// outside the coordinates used here, so the first vertex replaces them; an empty batch would give
// a negative size.
Rect Extent(const CanvasBatch& batch) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : batch.vertices()) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(CanvasBatchTest, LinearFillCropsTheGeometryFromItsOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        // Origin 0 keeps the low end of the axis and origin 1 the high end: a quarter of 100 is 25
        // wide, starting at 10 + 100 - 25 = 85. None ignores its amount, so 0.3 still gives the
        // full rect.
        Rect expected;
    };
    const Rect full{10, 20, 100, 50};
    const Case cases[] = {
        {FillMethod::None, 0, 0.3f, full},
        {FillMethod::Horizontal, 0, 0.25f, {10, 20, 25, 50}},
        {FillMethod::Horizontal, 1, 0.25f, {85, 20, 25, 50}},
        {FillMethod::Vertical, 0, 0.5f, {10, 20, 100, 25}},
        {FillMethod::Vertical, 1, 2.0f, full},  // amount clamps to 1
    };
    for (const Case& c : cases) {
        CanvasBatch batch;
        // The fill takes the amount before the origin, the reverse of the order in Case.
        batch.AddRect(full, Color::White(), 8, {c.method, c.amount, c.origin});
        EXPECT_EQ(Extent(batch), c.expected) << static_cast<int>(c.method) << " " << c.origin;
        // The rounded corners stay those of the full rectangle.
        EXPECT_FLOAT_EQ(batch.vertices()[0].halfWidth, 50.0f);
    }
}

TEST(CanvasBatchTest, EmptyFillsAndRectsDrawNothing) {
    CanvasBatch batch;
    batch.AddRect({0, 0, 10, 10}, Color::White(), 0, {FillMethod::Horizontal, 0.0f});
    batch.AddRect({0, 0, 10, 10}, Color::White(), 0, {FillMethod::Radial360, 0.0f});
    // A rect without width adds nothing even with the default, complete fill.
    batch.AddRect({0, 0, 0, 10}, Color::White());
    EXPECT_TRUE(batch.empty());
}

TEST(CanvasBatchTest, CommandsSplitWhereTheKindOrTextureChanges) {
    // Both textures have the same size and format, so only their identity can split the commands.
    Texture a(1, 1, TextureFormat::RGBA8, {}), b(1, 1, TextureFormat::RGBA8, {});
    CanvasBatch batch;
    batch.AddRect({0, 0, 1, 1}, Color::White());
    batch.AddRect({0, 0, 1, 1}, Color::White());
    batch.AddImage({0, 0, 1, 1}, a, Color::White());
    batch.AddImage({0, 0, 1, 1}, a, Color::White());
    batch.AddImage({0, 0, 1, 1}, b, Color::White());
    batch.AddRect({0, 0, 1, 1}, Color::White());
    using Kind = CanvasBatch::Kind;
    struct Expected {
        Kind kind;
        const Texture* texture;
        uint32_t first, count;
    };
    // Each quad takes six indices. The last rect matches the first command's kind but gets its
    // own: joining it there would draw it beneath the images that were added before it.
    const Expected expected[] = {{Kind::Shape, nullptr, 0, 12},
                                 {Kind::Image, &a, 12, 12},
                                 {Kind::Image, &b, 24, 6},
                                 {Kind::Shape, nullptr, 30, 6}};
    // Stops the test on a wrong count, since the loop below would otherwise index past the end of
    // the commands.
    ASSERT_EQ(batch.commands().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(batch.commands()[i].kind, expected[i].kind) << i;
        EXPECT_EQ(batch.commands()[i].texture, expected[i].texture) << i;
        EXPECT_EQ(batch.commands()[i].firstIndex, expected[i].first) << i;
        EXPECT_EQ(batch.commands()[i].indexCount, expected[i].count) << i;
    }
}

// A command's cuts are exactly those its quads need: the backend shades the command with a
// program that has no other per-fragment work, so quads of other cuts start a command of their
// own.
TEST(CanvasBatchTest, CommandsSplitWhereTheCutsChange) {
    Texture image(1, 1, TextureFormat::RGBA8, {});
    constexpr uint8_t kRounded = CanvasBatch::kRoundedCut, kRadial = CanvasBatch::kRadialCut;
    const ImageFill radial{FillMethod::Radial360, 0.4f};
    CanvasBatch batch;
    batch.AddRect({0, 0, 9, 9}, Color::White());
    // A linear fill is cropped in the geometry, so it needs no cut and shares a command with the
    // plain rect before it.
    batch.AddRect({0, 0, 9, 9}, Color::White(), 0, {FillMethod::Horizontal, 0.4f});
    batch.AddRect({0, 0, 9, 9}, Color::White(), 0, {FillMethod::Radial360, 1.0f});  // full
    batch.AddRect({0, 0, 9, 9}, Color::White(), 3);
    batch.AddRect({0, 0, 9, 9}, Color::White(), 3);
    batch.AddRect({0, 0, 9, 9}, Color::White(), 0, radial);
    batch.AddImage({0, 0, 9, 9}, image, Color::White(), 2, radial);
    batch.AddImage({0, 0, 9, 9}, image, Color::White());
    batch.AddRect({0, 0, 9, 9}, Color::White());
    struct Expected {
        const Texture* texture;
        uint8_t cuts;
        uint32_t count;
    };
    // The first three rects need no cut and make 3 * 6 = 18 indices; the two rounded ones make 12.
    // The last two entries have equal cuts and split on the texture alone.
    const Expected expected[] = {{nullptr, 0, 18},      {nullptr, kRounded, 12},
                                 {nullptr, kRadial, 6}, {&image, kRounded | kRadial, 6},
                                 {&image, 0, 6},        {nullptr, 0, 6}};
    ASSERT_EQ(batch.commands().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(batch.commands()[i].texture, expected[i].texture) << i;
        EXPECT_EQ(batch.commands()[i].cuts, expected[i].cuts) << i;
        EXPECT_EQ(batch.commands()[i].indexCount, expected[i].count) << i;
    }
}

TEST(CanvasBatchTest, CornerRadiusIsClampedToHalfTheShortSide) {
    CanvasBatch batch;
    // Half of the short side, 10, is 5; half of the long side would allow 20.
    batch.AddRect({0, 0, 40, 10}, Color::White(), 100);
    EXPECT_FLOAT_EQ(batch.vertices()[0].radius, 5.0f);
}

TEST(CanvasBatchTest, RotateTurnsOnlyTheNewVerticesAndKeepsTheShapeFrame) {
    CanvasBatch batch;
    batch.AddRect({0, 0, 10, 10}, Color::White());
    // Taken before the second rect is added, so it is the index of that rect's first vertex.
    const size_t first = batch.vertices().size();
    // The radius also gives this rect a rounded cut, which puts it in a command of its own; the
    // box checks below rely on that.
    batch.AddRect({10, 0, 20, 10}, Color::White(), 4);  // pivot at its centre (20, 5)
    // The last two arguments are the cosine and sine of the angle.
    batch.Rotate(first, {20, 5}, 0.0f, 1.0f);           // a quarter turn
    // Turned about (20, 5), the 20 x 10 rect spans x 15 to 25 and y -5 to 15; with the first
    // rect's 0 to 10 that makes 25 x 20 from (0, -5).
    EXPECT_EQ(Extent(batch), (Rect{0, -5, 25, 20})) << "the first rect stays; the second stands";
    // Each command's box is that of its own quads as they were turned: a pass over a part of
    // the screen leaves out the commands outside it by these.
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.Bounds(batch.commands()[0]), (Rect{0, 0, 10, 10}));
    const Rect turned = batch.Bounds(batch.commands()[1]);
    EXPECT_NEAR(turned.x, 15, 1e-4f);
    EXPECT_NEAR(turned.y, -5, 1e-4f);
    EXPECT_NEAR(turned.width, 10, 1e-4f);
    EXPECT_NEAR(turned.height, 20, 1e-4f);
    for (size_t i = first; i < batch.vertices().size(); ++i) {
        const CanvasVertex& v = batch.vertices()[i];
        // Local coordinates keep the unturned half sizes, 10 by 5, while the offsets from the
        // pivot on screen swap to 5 by 10.
        EXPECT_NEAR(std::abs(v.localX), 10.0f, 1e-4f) << "corners cut in the shape's own frame";
        EXPECT_NEAR(std::abs(v.localY), 5.0f, 1e-4f);
        EXPECT_NEAR(std::abs(v.x - 20), 5.0f, 1e-4f);
        EXPECT_NEAR(std::abs(v.y - 5), 10.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
