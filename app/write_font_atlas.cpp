// gridsiege_font_atlas FACE FILE: bakes the TrueType face FACE as the game does at start-up and
// writes the result to FILE (engine/render/FontAtlasFile.h). The page's build bakes its faces
// with it, so that the page reads its atlases instead of baking them before its first frame.
#include <iostream>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/FontAtlasFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gridsiege_font_atlas FACE FILE\n";
        return 2;
    }
    const engine::FontPtr font = engine::Font::Load(argv[1]);
    if (!font) return 1;
    std::string error;
    if (!engine::WriteFontAtlas(*font, argv[2], error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
