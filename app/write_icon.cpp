// gridsiege_icon SIZE FILE: writes the game's icon at SIZE x SIZE pixels as a PNG. The build
// paints the desktop's icon files with it, from the same code as the window's icon.
#include <charconv>
#include <iostream>
#include <string>

#include "content/icon/GameIcon.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string text = argc == 3 ? argv[1] : "";
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (argc != 3 || ec != std::errc() || end != text.data() + text.size() || size < 1 ||
        size > 1024) {
        std::cerr << "usage: gridsiege_icon SIZE FILE (SIZE from 1 to 1024 pixels)\n";
        return 2;
    }
    return content::PaintGameIcon(size).WritePng(argv[2]) ? 0 : 1;
}
