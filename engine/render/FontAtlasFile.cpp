#include "engine/render/FontAtlasFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The layout: this magic (its last byte the layout's version), then little-endian 32-bit words:
// the bake size, ascent, descent and line gap, the glyph count, per glyph its code point and its
// nine floats (quad, atlas box, advance), the atlas's width and height; then its rows of bytes,
// bottom row first, as runs: the count of zero bytes and the count of the bytes that follow
// them as they are (each count in seven-bit groups, low group first, the high bit set on all
// but the last), those bytes, and so on to the last byte. An atlas is mostly empty: as runs it
// takes a third of its bytes, which the page downloads and unpacks before its first frame.
constexpr char kMagic[8] = {'G', 'S', 'A', 'T', 'L', 'A', 'S', '1'};
constexpr uint32_t kMaxSide = 4096, kMaxGlyphs = 65536;

class Writer {
  public:
    void Word(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    void Float(float value) {
        uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        Word(word);
    }
    void Count(size_t value) {
        for (; value >= 0x80; value >>= 7)
            bytes.push_back(static_cast<char>(0x80 | (value & 0x7F)));
        bytes.push_back(static_cast<char>(value));
    }
    void Runs(const std::vector<uint8_t>& pixels) {
        for (size_t at = 0; at < pixels.size();) {
            const size_t zeros = at;
            while (at < pixels.size() && pixels[at] == 0) ++at;
            const size_t kept = at;
            while (at < pixels.size() && pixels[at] != 0) ++at;
            Count(kept - zeros);
            Count(at - kept);
            bytes.insert(bytes.end(), pixels.begin() + static_cast<std::ptrdiff_t>(kept),
                         pixels.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    std::vector<char> bytes;
};

class Reader {
  public:
    explicit Reader(const std::vector<char>& bytes) : bytes_(bytes) {}
    bool Word(uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = 0;
        for (int k = 0; k < 4; ++k)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * k);
        return true;
    }
    bool Float(float& value) {
        uint32_t word = 0;
        if (!Word(word)) return false;
        std::memcpy(&value, &word, sizeof value);
        return true;
    }
    bool Count(size_t& value) {
        value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (at_ == bytes_.size()) return false;
            const auto group = static_cast<unsigned char>(bytes_[at_++]);
            value |= static_cast<size_t>(group & 0x7F) << shift;
            if (!(group & 0x80)) return true;
        }
        return false;
    }
    // Fills `pixels` from the runs to the end of the file; false unless they fill it exactly.
    bool Runs(std::vector<uint8_t>& pixels) {
        size_t filled = 0;
        while (at_ < bytes_.size()) {
            size_t zeros = 0, kept = 0;
            if (!Count(zeros) || !Count(kept) || zeros > pixels.size() - filled ||
                kept > pixels.size() - filled - zeros || kept > bytes_.size() - at_)
                return false;
            filled += zeros;
            std::memcpy(pixels.data() + filled, bytes_.data() + at_, kept);
            filled += kept;
            at_ += kept;
        }
        return filled == pixels.size();
    }
    void Skip(size_t count) { at_ += count; }

  private:
    const std::vector<char>& bytes_;
    size_t at_ = 0;
};

bool ReadGlyph(Reader& in, Font::Glyph& g) {
    uint32_t codepoint = 0;
    if (!in.Word(codepoint)) return false;
    g.codepoint = static_cast<char32_t>(codepoint);
    for (float* value : {&g.x0, &g.y0, &g.x1, &g.y1, &g.u0, &g.v0, &g.u1, &g.v1, &g.advance})
        if (!in.Float(*value)) return false;
    return true;
}

}  // namespace

std::string FontAtlasFile(const std::string& facePath) {
    return facePath + ".atlas";
}

bool WriteFontAtlas(const Font& font, const std::string& file, std::string& error) {
    Writer out;
    out.bytes.assign(std::begin(kMagic), std::end(kMagic));
    for (const float value : {font.bakeSize(), font.ascent(), font.descent(), font.lineGap()})
        out.Float(value);
    out.Word(static_cast<uint32_t>(font.glyphs().size()));
    for (const Font::Glyph& g : font.glyphs()) {
        out.Word(static_cast<uint32_t>(g.codepoint));
        for (const float value : {g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, g.advance})
            out.Float(value);
    }
    const Texture& atlas = font.atlas();
    out.Word(static_cast<uint32_t>(atlas.width()));
    out.Word(static_cast<uint32_t>(atlas.height()));
    out.Runs(atlas.pixels());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream.write(out.bytes.data(), static_cast<std::streamsize>(out.bytes.size())) ||
        !stream.flush()) {
        error = "Font: cannot write " + file;
        return false;
    }
    return true;
}

std::shared_ptr<Font> ReadFontAtlas(const std::string& file, float bakeSize, std::string& error) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    if (size < 0) {
        error = "Font: no atlas " + file;
        return nullptr;
    }
    std::vector<char> bytes(static_cast<size_t>(size));
    stream.seekg(0);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) bytes.clear();
    const auto damaged = [&] {
        error = "Font: " + file + " is no atlas of this layout";
        return nullptr;
    };
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return damaged();
    Reader in(bytes);
    in.Skip(sizeof kMagic);
    float size0 = 0, ascent = 0, descent = 0, gap = 0;
    uint32_t count = 0;
    if (!in.Float(size0) || !in.Float(ascent) || !in.Float(descent) || !in.Float(gap) ||
        !in.Word(count) || count == 0 || count > kMaxGlyphs)
        return damaged();
    if (size0 != bakeSize) {
        error = "Font: " + file + " is baked at another size";
        return nullptr;
    }
    std::vector<Font::Glyph> glyphs(count);
    for (Font::Glyph& g : glyphs)
        if (!ReadGlyph(in, g)) return damaged();
    uint32_t width = 0, height = 0;
    if (!in.Word(width) || !in.Word(height) || width == 0 || height == 0 || width > kMaxSide ||
        height > kMaxSide)
        return damaged();
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 0);
    if (!in.Runs(pixels)) return damaged();
    return Font::FromAtlas(
        bakeSize, ascent, descent, gap, std::move(glyphs),
        std::make_unique<Texture>(static_cast<int>(width), static_cast<int>(height),
                                  TextureFormat::R8, std::move(pixels)));
}

}  // namespace engine
