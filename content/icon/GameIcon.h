#pragma once
// The game's icon: a red home on a blue cell of the player's grid, on the meadow's green. The
// window shows it (SdlPlatformSettings::icon), and the build paints the desktop's icon files
// from it at each size (gridsiege_icon), so that the two never differ.
#include "engine/render/PixelImage.h"

namespace content {

// `size` x `size` pixels, painted afresh at that size (not scaled), so small sizes stay sharp.
engine::PixelImage PaintGameIcon(int size);

}  // namespace content
