#pragma once
// How many pixels of two images of one size differ by more than `tolerance` in a colour channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/PixelImage.h"

namespace engine {

inline int PixelDifferences(const PixelImage& a, const PixelImage& b, int tolerance = 2) {
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    int count = 0;
    for (size_t i = 0; i + 3 < std::min(a.rgba.size(), b.rgba.size()); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
                ++count;
                break;
            }
    return count;
}

}  // namespace engine
