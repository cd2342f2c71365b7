// The interface's styled text layout: a text of one style lands exactly where the one-style
// layout puts it; runs of another size, colour or weight change only their own glyphs and the
// height of their line.
#include "engine/ui/CanvasTextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

class CanvasTextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { font_ = Font::Default(); }
    void SetUp() override {
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // Lays out rich `source` with the element's size 30 and colour white.
    void Lay(const std::string& source, Rect box, TextAnchor anchor = TextAnchor::UpperLeft,
             bool wrap = true, const Font* bold = nullptr) {
        RichText::Parse(source, plain_, runs_);
        CanvasTextLayout::Style style;
        style.size = 30;
        style.alignment = anchor;
        style.wrap = wrap;
        layout_.Layout(*font_, bold, plain_, runs_, style, box);
    }
    static FontPtr font_;
    std::string plain_;
    std::vector<TextRun> runs_;
    CanvasTextLayout layout_;
};
FontPtr CanvasTextLayoutTest::font_;

TEST_F(CanvasTextLayoutTest, OneStyleMatchesTheSingleStyleLayout) {
    struct Case {
        const char* text;
        TextAnchor anchor;
        bool wrap;
        TextAlignment across;
        VerticalAlignment down;
    };
    const Case cases[] = {
        {"Lv. 12", TextAnchor::UpperLeft, false, TextAlignment::Left, VerticalAlignment::Top},
        {"Drag here\nto attack!", TextAnchor::MiddleCenter, false, TextAlignment::Center,
         VerticalAlignment::Middle},
        {"Buy, merge equal items, then carry a bomb to the enemy!", TextAnchor::LowerRight, true,
         TextAlignment::Right, VerticalAlignment::Bottom},
        {"", TextAnchor::MiddleLeft, true, TextAlignment::Left, VerticalAlignment::Middle},
    };
    const Rect box{10, 20, 300, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Lay(c.text, box, c.anchor, c.wrap);
        TextLayout reference;
        reference.Layout(*font_, c.text, {30, c.across, c.down, c.wrap, 1.0f}, box);
        ASSERT_EQ(layout_.glyphs().size(), reference.quads().size());
        EXPECT_EQ(layout_.lineCount(), reference.lineCount());
        EXPECT_NEAR(layout_.size().x, reference.size().x, 1e-3f);
        EXPECT_NEAR(layout_.size().y, reference.size().y, 1e-3f);
        for (size_t i = 0; i < reference.quads().size(); ++i) {
            const Rect& a = layout_.glyphs()[i].rect;
            const Rect& b = reference.quads()[i].rect;
            EXPECT_NEAR(a.x, b.x, 1e-3f) << i;
            EXPECT_NEAR(a.y, b.y, 1e-3f) << i;
            EXPECT_NEAR(a.height, b.height, 1e-3f) << i;
            EXPECT_EQ(layout_.glyphs()[i].font, font_.get());
        }
    }
}

TEST_F(CanvasTextLayoutTest, RunsKeepTheirColourSizeAndWeight) {
    Lay("a<color=#ff0000>b</color><size=60>c</size><b>d</b>", {0, 0, 500, 100});
    // "d" has no bold font: drawn twice, the copy a little to the right.
    ASSERT_EQ(layout_.glyphs().size(), 5u);
    const auto& g = layout_.glyphs();
    EXPECT_EQ(g[0].color, Color::White());
    EXPECT_EQ(g[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g[2].color, Color::White());
    EXPECT_NEAR(g[3].rect.y, g[4].rect.y, 1e-4f);
    EXPECT_GT(g[4].rect.x, g[3].rect.x);

    // Against the same text in one size: the big "c" is twice as tall, and its line's baseline
    // drops, so the small letters sit lower in the top-aligned box.
    const Rect small_a = g[0].rect, big_c = g[2].rect;
    Lay("abcd", {0, 0, 500, 100});
    const auto& plain = layout_.glyphs();
    EXPECT_NEAR(big_c.height, plain[2].rect.height * 2, 0.05f);
    EXPECT_LT(small_a.y, plain[0].rect.y);
}

TEST_F(CanvasTextLayoutTest, BoldRunsUseTheBoldFontAndTheElementsAlphaFadesEveryRun) {
    FontPtr bold = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!bold) GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    RichText::Parse("a<b>b</b><color=#00ff00>c</color>", plain_, runs_);
    CanvasTextLayout::Style style;
    style.color = {1, 1, 1, 0.5f};
    layout_.Layout(*font_, bold.get(), plain_, runs_, style, {0, 0, 500, 100});
    ASSERT_EQ(layout_.glyphs().size(), 3u);
    EXPECT_EQ(layout_.glyphs()[0].font, font_.get());
    EXPECT_EQ(layout_.glyphs()[1].font, bold.get());
    EXPECT_EQ(layout_.glyphs()[2].color, (Color{0, 1, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
