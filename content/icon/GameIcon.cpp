#include "content/icon/GameIcon.h"

#include "content/feedback/PicturePainter.h"

namespace content {

using engine::Color;

engine::PixelImage PaintGameIcon(int size) {
    PicturePainter p(size);
    p.RoundedBox({0, 0}, {0.96f, 0.96f}, 0.3f, Color::Hex(0x7DBE5A));            // meadow
    p.RoundedBox({0, -0.28f}, {0.78f, 0.5f}, 0.14f, Color::Hex(0xF6E7B4));       // the grid's board
    p.RoundedBox({0, -0.28f}, {0.64f, 0.38f}, 0.1f, Color::Hex(0x4A90E2));       // a cell
    p.RoundedBox({0, -0.2f}, {0.34f, 0.27f}, 0.04f, Color::Hex(0xD93A2B));       // the home's walls
    p.Triangle({-0.5f, 0.05f}, {0.5f, 0.05f}, {0, 0.5f}, Color::Hex(0xB02A1E));  // its roof
    p.RoundedBox({0, -0.3f}, {0.09f, 0.17f}, 0.03f, Color::Hex(0x5A3A1A));       // its door
    p.Line({0.34f, 0.3f}, {0.34f, 0.85f}, 0.06f, Color::Hex(0x5A3A1A));          // the flag's pole
    p.Triangle({0.37f, 0.85f}, {0.37f, 0.55f}, {0.8f, 0.7f}, Color::Hex(0x2F6FD6));  // the flag
    return p.ToImage();
}

}  // namespace content
