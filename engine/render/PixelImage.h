#pragma once
// An 8-bit RGBA picture, rows top to bottom (as image files store them), and its PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) with y counted from the top; must be inside.
    Color32 At(int x, int y) const;
    // Writes a PNG; false (with a logged message naming the file) when it cannot.
    bool WritePng(const std::string& path) const;
};

}  // namespace engine
