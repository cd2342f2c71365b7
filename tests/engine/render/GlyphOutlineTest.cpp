#include "engine/render/GlyphOutline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

class GlyphOutlineTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { font_ = Font::Default(); }
    void SetUp() override {
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // Coverage 0..255 of `texture` at pixel (x, y), rows bottom to top; 0 outside.
    static int At(const Texture& texture, int x, int y) {
        if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return 0;
        return texture.pixels()[static_cast<size_t>(y) * texture.width() + x];
    }
    static FontPtr font_;
};
FontPtr GlyphOutlineTest::font_;

// With a whole-pixel width the four straight shifts land on pixel centres: the rim must cover at
// least what each shifted glyph covers, and leave its box's edge empty so that the filter never
// reaches a neighbour's rim.
TEST_F(GlyphOutlineTest, TheRimCoversEveryStraightShiftOfItsGlyphAndStaysInsideItsBox) {
    constexpr int kWidth = 3;
    GlyphOutline& outline = font_->Outline(kWidth);
    TextLayout layout;
    layout.Layout(*font_, "+4Oi", {}, {0, 0, 1000, 100});
    outline.Bake(layout);
    const Texture& rim = outline.atlas();
    const Texture& atlas = font_->atlas();
    const int margin = static_cast<int>(outline.margin());
    ASSERT_GE(margin, kWidth + 1);
    const int shifts[4][2] = {{kWidth, 0}, {-kWidth, 0}, {0, kWidth}, {0, -kWidth}};
    for (const char32_t codepoint : {U'+', U'4', U'O', U'i'}) {
        const Font::Glyph& g = font_->Find(codepoint);
        const auto index = static_cast<uint32_t>(&g - font_->glyphs().data());
        const int gx = static_cast<int>(std::lround(g.u0 * atlas.width()));
        const int gy = static_cast<int>(std::lround(g.v0 * atlas.height()));
        const int gw = static_cast<int>(std::lround((g.u1 - g.u0) * atlas.width()));
        const int gh = static_cast<int>(std::lround((g.v1 - g.v0) * atlas.height()));
        const Rect& uv = outline.uv(index);
        const int rx = static_cast<int>(std::lround(uv.x * rim.width()));
        const int ry = static_cast<int>(std::lround(uv.y * rim.height()));
        ASSERT_EQ(static_cast<int>(std::lround(uv.width * rim.width())), gw + 2 * margin);
        ASSERT_EQ(static_cast<int>(std::lround(uv.height * rim.height())), gh + 2 * margin);
        int covered = 0;
        for (int y = -margin; y < gh + margin; ++y)
            for (int x = -margin; x < gw + margin; ++x) {
                const int here = At(rim, rx + margin + x, ry + margin + y);
                const bool edge =
                    x == -margin || y == -margin || x == gw + margin - 1 || y == gh + margin - 1;
                if (edge) {
                    EXPECT_EQ(here, 0) << static_cast<char>(codepoint) << " " << x << "," << y;
                }
                covered += here > 0;
                for (const auto& s : shifts) {
                    const int sx = x - s[0], sy = y - s[1];
                    if (sx < 0 || sy < 0 || sx >= gw || sy >= gh) continue;
                    ASSERT_GE(here + 1, At(atlas, gx + sx, gy + sy))
                        << static_cast<char>(codepoint) << " at " << x << "," << y;
                }
            }
        EXPECT_GT(covered, gw * gh / 4) << static_cast<char>(codepoint);
    }
}

TEST_F(GlyphOutlineTest, OneRimIsBakedPerWidthAndKeptWithTheFont) {
    const GlyphOutline& a = font_->Outline(2.5f);
    EXPECT_EQ(&font_->Outline(2.5f), &a);
    EXPECT_EQ(&font_->Outline(2.5f + 1.0f / 512), &a);  // the same to a 64th of a pixel
    EXPECT_NE(&font_->Outline(4.0f), &a);
    EXPECT_GT(font_->Outline(4.0f).margin(), a.margin());
}

// An outlined text is two layers: every glyph's rim quad, grown by the rim's margin, then every
// glyph's fill; the rim thins in a fade no sooner than eight rims laid over each other would.
TEST_F(GlyphOutlineTest, AnOutlinedTextDrawsOneRimQuadUnderEachGlyph) {
    testing::Harness harness;
    auto& text = harness.scene().CreateObject("Pop").AddComponent<WorldText>("+14");
    text.SetFont(font_);
    text.SetFontSize(0.55f);
    text.SetOutline(Color(0.35f, 0.23f, 0, 1), 0.035f);
    text.SetColor(Color(1, 0.8f, 0.2f, 0.5f));
    const CanvasBatch& batch = text.Batch();
    ASSERT_EQ(batch.commands().size(), 2u);
    const CanvasBatch::Command& rim = batch.commands()[0];
    const CanvasBatch::Command& fill = batch.commands()[1];
    EXPECT_EQ(fill.texture, &font_->atlas());
    EXPECT_NE(rim.texture, fill.texture);
    ASSERT_EQ(rim.indexCount, fill.indexCount);
    EXPECT_EQ(fill.indexCount, 18u);  // three glyphs
    const float pixel = 0.55f / font_->lineHeight();
    const float margin = font_->Outline(0.035f / pixel).margin() * pixel;
    const Rect rims = batch.Bounds(rim), fills = batch.Bounds(fill);
    EXPECT_NEAR(rims.x, fills.x - margin, 1e-4f);
    EXPECT_NEAR(rims.width, fills.width + 2 * margin, 1e-4f);
    const CanvasVertex& rimVertex = batch.vertices()[batch.indices()[rim.firstIndex]];
    EXPECT_NEAR(rimVertex.a, 1 - std::pow(0.5f, 8.0f), 1e-5f);
}

}  // namespace
}  // namespace engine
