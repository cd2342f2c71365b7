#pragma once
// A face baked ahead of the run: its metrics, glyph table and atlas in one file, which a program
// reads in place of baking the face (the page's build bakes its two faces this way, so that its
// first frame does not spend its time in the rasteriser). Font::Load takes the file found
// beside a face (FontAtlasFile(face)) when it was baked at the size asked for.
#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace engine {

// Where the atlas baked ahead for the face at `facePath` is looked for.
std::string FontAtlasFile(const std::string& facePath);
// False, with the reason in `error`, when the file cannot be written.
bool WriteFontAtlas(const Font& font, const std::string& file, std::string& error);
// Nullptr, with the reason in `error`, when the file is missing, damaged, of another layout or
// baked at another size.
std::shared_ptr<Font> ReadFontAtlas(const std::string& file, float bakeSize, std::string& error);

}  // namespace engine
