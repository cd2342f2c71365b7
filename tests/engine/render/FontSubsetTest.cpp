// The page's cut faces (cmake/FontSubset.cmake) against the system's whole ones: a text drawn
// with either must look the same, so each cut face must bake the very atlas, metrics and glyph
// table of its whole face. A glyph missing from the cut list changes the atlas's packing, and a
// text would show '?' where the whole face draws the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"

namespace engine {
namespace {

struct Face {
    const char* name;
    std::string whole, cut;
};

const Face kFaces[] = {
    {"regular", GS_WHOLE_FONT_DIR "/DejaVuSans.ttf", GS_CUT_FONT_DIR "/DejaVuSans.ttf"},
    {"bold", GS_WHOLE_FONT_DIR "/DejaVuSans-Bold.ttf", GS_CUT_FONT_DIR "/DejaVuSans-Bold.ttf"},
};

bool SameGlyph(const Font::Glyph& a, const Font::Glyph& b) {
    return a.codepoint == b.codepoint && a.advance == b.advance && a.x0 == b.x0 && a.y0 == b.y0 &&
           a.x1 == b.x1 && a.y1 == b.y1 && a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 &&
           a.v1 == b.v1;
}

TEST(FontSubsetTest, EachCutFaceBakesTheAtlasAndGlyphsOfItsWholeFace) {
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        const FontPtr whole = Font::Load(face.whole);
        const FontPtr cut = Font::Load(face.cut);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->ascent(), whole->ascent());
        EXPECT_EQ(cut->descent(), whole->descent());
        EXPECT_EQ(cut->lineGap(), whole->lineGap());
        EXPECT_EQ(cut->atlas().width(), whole->atlas().width());
        EXPECT_EQ(cut->atlas().height(), whole->atlas().height());
        EXPECT_TRUE(cut->atlas().pixels() == whole->atlas().pixels());
        // Beyond the baked ranges too: what the whole face draws as '?', so does the cut one.
        std::vector<unsigned> differing;
        for (char32_t codepoint = 0; codepoint < 0x2400; ++codepoint)
            if (!SameGlyph(whole->Find(codepoint), cut->Find(codepoint)))
                differing.push_back(static_cast<unsigned>(codepoint));
        EXPECT_TRUE(differing.empty())
            << differing.size() << " glyphs differ, the first U+" << std::hex << differing.front();
    }
}

}  // namespace
}  // namespace engine
