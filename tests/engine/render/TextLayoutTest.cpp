/*
 * Checks how text turns into placed glyph quads, from decoding UTF-8 and looking up glyphs to
 * wrapping and aligning lines. The layout tests share one font, loaded once for the suite, and
 * read size, quads and line count after a call to Layout, which replaces the results of the call
 * before. Boxes have their origin at the bottom left, so y grows upwards. The font tests load
 * their own faces, and the last of them depends on the order in which faces are baked ahead and
 * loaded.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/Harness.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { font_ = Font::Default(); }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests can dereference font_
        // without checking it.
        if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    static FontPtr font_;
    TextLayout layout_;
};
FontPtr TextLayoutTest::font_;

TEST_F(TextLayoutTest, WidthScalesWithSizeAndSpacesHaveAdvanceButNoQuad) {
    TextStyle style;
    style.size = 20;
    layout_.Layout(*font_, "A B", style, {0, 0, 1000, 100});
    const float small = layout_.size().x;
    // Three characters but two quads: the space only moves the pen.
    EXPECT_EQ(layout_.quads().size(), 2u);
    style.size = 40;
    layout_.Layout(*font_, "A B", style, {0, 0, 1000, 100});
    EXPECT_NEAR(layout_.size().x, small * 2, 0.01f);
    // Measured at the same size without the space, the line is narrower, which shows that the
    // space has an advance.
    EXPECT_GT(small, TextLayout::MeasureLine(*font_, "AB", 20));
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheBox) {
    struct Case {
        TextAlignment alignment;
        float expectedLeftGap;  // fraction of the free width left of the text
    };
    const Case cases[] = {
        {TextAlignment::Left, 0}, {TextAlignment::Center, 0.5f}, {TextAlignment::Right, 1}};
    for (const Case& c : cases) {
        TextStyle style;
        style.size = 30;
        style.alignment = c.alignment;
        layout_.Layout(*font_, "Hello", style, {100, 0, 400, 50});
        const float width = layout_.size().x;
        // The first quad starts at the ink of the H, not at the pen. Taking away the glyph's left
        // offset x0, scaled from font units by 30 / lineHeight, gives the pen position that
        // alignment works with.
        const float penStart =
            layout_.quads().front().rect.x - font_->Find(U'H').x0 * 30 / font_->lineHeight();
        // For a text 80 wide, 320 of the box's 400 are free, so centring would put the pen at 100
        // + 320 * 0.5 = 260.
        EXPECT_NEAR(penStart, 100 + (400 - width) * c.expectedLeftGap, 0.5f)
            << static_cast<int>(c.alignment);
    }
}

TEST_F(TextLayoutTest, LineBreaksStackLinesDownwards) {
    TextStyle style;
    style.size = 24;
    layout_.Layout(*font_, "top\nbottom", style, {0, 0, 500, 200});
    ASSERT_EQ(layout_.lineCount(), 2);
    float topY = 1e9f, bottomY = -1e9f;
    // The three letters of "top" are quads 0 to 2 and the line break adds none, so the second line
    // starts at quad 3.
    for (size_t i = 0; i < 3; ++i) bottomY = std::max(bottomY, layout_.quads()[i].rect.y);
    for (size_t i = 3; i < layout_.quads().size(); ++i)
        topY = std::min(topY, layout_.quads()[i].rect.y);
    EXPECT_LT(topY, bottomY) << "the second line lies below the first";
    // Top alignment: nothing above the box.
    for (const auto& q : layout_.quads()) EXPECT_LE(q.rect.y + q.rect.height, 200.5f);
}

TEST_F(TextLayoutTest, WrapBreaksAtSpacesToFitTheWidth) {
    TextStyle style;
    style.size = 24;
    style.wrap = true;
    const float word = TextLayout::MeasureLine(*font_, "word", 24);
    // A width of 2.2 words holds two words and a narrow space but not three words, so the third
    // goes to a second line.
    layout_.Layout(*font_, "word word word", style, {0, 0, word * 2.2f, 300});
    EXPECT_EQ(layout_.lineCount(), 2);
    EXPECT_LE(layout_.size().x, word * 2.2f);
    style.wrap = false;
    layout_.Layout(*font_, "word word word", style, {0, 0, word * 2.2f, 300});
    EXPECT_EQ(layout_.lineCount(), 1);
}

TEST_F(TextLayoutTest, MiddleAlignmentCentresTheBlockVertically) {
    TextStyle style;
    style.size = 40;
    style.vertical = VerticalAlignment::Middle;
    // The box runs from y 100 to 400, so its middle is 250.
    layout_.Layout(*font_, "Mg", style, {0, 100, 200, 300});
    float lo = 1e9f, hi = -1e9f;
    for (const auto& q : layout_.quads()) {
        lo = std::min(lo, q.rect.y);
        hi = std::max(hi, q.rect.y + q.rect.height);
    }
    // The tolerance is wide because the ink is not centred in the line: the M has nothing below
    // the baseline, while the g hangs under it.
    EXPECT_NEAR((lo + hi) * 0.5f, 250.0f, 8.0f);
}

TEST(Utf8Test, DecodesMultiByteAndReplacesMalformedBytes) {
    std::vector<char32_t> out;
    // One, two and three bytes in turn. For C3 A9, the low bits 0x03 and 0x29 join as 0x03 * 64 +
    // 0x29 = 0xE9.
    DecodeUtf8("a\xC3\xA9\xE2\x82\xAC", out);
    EXPECT_EQ(out, (std::vector<char32_t>{U'a', 0xE9, 0x20AC}));
    // The lead byte announces a second one that never comes, which gives one replacement
    // character. The vector was not cleared here: each call replaces its contents.
    DecodeUtf8("\xC3", out);  // cut short
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD}));
    // FF cannot begin a sequence, so it alone is replaced and decoding picks up again at the z.
    DecodeUtf8("\xFFz", out);
    EXPECT_EQ(out, (std::vector<char32_t>{0xFFFD, U'z'}));
}

TEST(FontTest, MissingFileIsNoneAndUnknownGlyphFallsBack) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    FontPtr font = Font::Default();
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    // A character the font has no glyph for comes back as the question mark's glyph, so Find has a
    // result to return even then.
    EXPECT_EQ(font->Find(0x4E2D).codepoint, U'?');
    EXPECT_EQ(font->Find(U'\u00E9').codepoint, 0xE9u);
}

// A face baked ahead on its own thread is the face Load would bake, taken by the next Load of
// that file and size only; a file that cannot be baked says so once, when it is loaded.
TEST(FontTest, AFaceBakedAheadIsTheOneLoadBakesAndItsFailureIsLoggedWhenLoaded) {
    const std::string file = Font::DefaultFile();
    // Loaded before anything is baked ahead, as the yardstick for the faces below.
    const FontPtr plain = Font::Load(file, 40.0f);
    if (!plain) GTEST_SKIP() << "DejaVu Sans is not installed";
    testing::LogCapture log;
    Font::BakeAhead(file, 40.0f);
    // This bake must fail, yet the log stays empty until the file is loaded further down.
    Font::BakeAhead("/nonexistent/ahead.ttf", 40.0f);
    const FontPtr ahead = Font::Load(file, 40.0f);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->lineHeight(), plain->lineHeight());
    EXPECT_EQ(ahead->Find(U'g').advance, plain->Find(U'g').advance);
    // The whole atlas is compared, so a difference in any baked glyph would show, not only in the
    // g.
    EXPECT_EQ(ahead->atlas().pixels(), plain->atlas().pixels());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(Font::Load("/nonexistent/ahead.ttf", 40.0f), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot open /nonexistent/ahead.ttf"));
    // Taken: the next Load bakes afresh, another object with the same glyphs.
    const FontPtr again = Font::Load(file, 40.0f);
    // The face baked ahead is still held by its pointer, so the new one cannot reuse its address
    // and the comparison is sound.
    EXPECT_NE(again, ahead);
    EXPECT_EQ(again->atlas().pixels(), plain->atlas().pixels());
}

}  // namespace
}  // namespace engine
