// Atlases baked ahead (the page's build bakes its faces so): a face read back from its file must
// draw every text as the face baked at start-up does, Load must take the file beside a face in
// place of baking it, and a file that is damaged, cut short or baked at another size must never
// be taken (the face is then baked as before).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontAtlasFile.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

const std::string kFace = GS_WHOLE_FONT_DIR "/DejaVuSans.ttf";

void ExpectSameFace(const Font& a, const Font& b) {
    EXPECT_EQ(a.bakeSize(), b.bakeSize());
    EXPECT_EQ(a.ascent(), b.ascent());
    EXPECT_EQ(a.descent(), b.descent());
    EXPECT_EQ(a.lineGap(), b.lineGap());
    ASSERT_EQ(a.glyphs().size(), b.glyphs().size());
    for (size_t k = 0; k < a.glyphs().size(); ++k) {
        const Font::Glyph &x = a.glyphs()[k], &y = b.glyphs()[k];
        EXPECT_TRUE(x.codepoint == y.codepoint && x.x0 == y.x0 && x.y0 == y.y0 && x.x1 == y.x1 &&
                    x.y1 == y.y1 && x.u0 == y.u0 && x.v0 == y.v0 && x.u1 == y.u1 && x.v1 == y.v1 &&
                    x.advance == y.advance)
            << "glyph " << k;
    }
    EXPECT_EQ(a.Find(U'\u4e00').codepoint, b.Find(U'\u4e00').codepoint);  // the same fallback
    EXPECT_EQ(a.atlas().width(), b.atlas().width());
    EXPECT_EQ(a.atlas().height(), b.atlas().height());
    EXPECT_TRUE(a.atlas().pixels() == b.atlas().pixels());
}

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class FontAtlasFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        baked_ = Font::Load(kFace);
        ASSERT_NE(baked_, nullptr);
        std::string error;
        ASSERT_TRUE(WriteFontAtlas(*baked_, atlas_.string(), error)) << error;
    }
    testing::ScratchFolder folder_{"gs-font-atlas"};
    std::filesystem::path atlas_ = folder_ / "face.atlas";
    FontPtr baked_;
};

TEST_F(FontAtlasFileTest, AFaceReadBackIsTheFaceBakedAndLoadTakesItBesideItsFace) {
    std::string error;
    const FontPtr read = ReadFontAtlas(atlas_.string(), baked_->bakeSize(), error);
    ASSERT_NE(read, nullptr) << error;
    ExpectSameFace(*read, *baked_);

    // No face at all beside the atlas: Load can only have read the file.
    const std::filesystem::path face = folder_ / "Only.ttf";
    std::filesystem::copy_file(atlas_, FontAtlasFile(face.string()));
    const FontPtr loaded = Font::Load(face.string());
    ASSERT_NE(loaded, nullptr);
    ExpectSameFace(*loaded, *baked_);
}

TEST_F(FontAtlasFileTest, AFileOfAnotherSizeOrDamagedIsNeverTaken) {
    const std::vector<char> whole = Bytes(atlas_);
    ASSERT_GT(whole.size(), 64u);
    // The layout's offsets: the magic (8 bytes), four floats, the glyph count, 40 bytes a glyph,
    // the atlas's width.
    size_t glyphs = 0;
    for (int k = 3; k >= 0; --k) glyphs = glyphs * 256 + static_cast<unsigned char>(whole[24 + k]);
    std::vector<char> otherMagic = whole, moreGlyphs = whole, wider = whole;
    otherMagic[7] = '2';
    moreGlyphs[24] = static_cast<char>(moreGlyphs[24] + 1);
    wider[28 + 40 * glyphs + 1] ^= 0x01;  // the width's second byte
    const struct {
        const char* name;
        std::vector<char> bytes;
    } cases[] = {
        {"empty", {}},
        {"another layout", otherMagic},
        {"cut short in the glyphs", std::vector<char>(whole.begin(), whole.begin() + 60)},
        {"cut short in the pixels", std::vector<char>(whole.begin(), whole.end() - 1)},
        {"a byte too many",
         [&] {
             auto b = whole;
             b.push_back(0);
             return b;
         }()},
        {"a glyph count too high", moreGlyphs},
        {"a width that does not match its pixels", wider},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(atlas_, c.bytes);
        std::string error;
        EXPECT_EQ(ReadFontAtlas(atlas_.string(), baked_->bakeSize(), error), nullptr);
        EXPECT_FALSE(error.empty());
    }

    Write(atlas_, whole);
    std::string error;
    EXPECT_EQ(ReadFontAtlas(atlas_.string(), baked_->bakeSize() + 1.0f, error), nullptr);
    EXPECT_NE(error.find("another size"), std::string::npos) << error;

    // Beside a face, a damaged atlas gives way to baking the face.
    const std::filesystem::path face = folder_ / "Face.ttf";
    std::filesystem::copy_file(kFace, face);
    Write(FontAtlasFile(face.string()), std::vector<char>(whole.begin(), whole.begin() + 60));
    const FontPtr loaded = Font::Load(face.string());
    ASSERT_NE(loaded, nullptr);
    ExpectSameFace(*loaded, *baked_);
}

}  // namespace
}  // namespace engine
