#pragma once
// Sizes and colours shared by the gallery's list and its stages, in canvas units of the
// 1080 x 1920 reference.
#include "engine/math/Types.h"

namespace content::gallery::layout {

inline const engine::Color kSky = engine::Color::Hex(0x8FD3F4);
inline const engine::Color kListBackground = engine::Color::Hex(0x2F3542);
inline const engine::Color kStageButton = engine::Color::Hex(0x4A69BD);
inline const engine::Color kCommandButton = engine::Color::Hex(0x2E86DE);

inline constexpr float kTopBarHeight = 220;
// Command buttons: three to a row, rows from the bottom edge up.
inline constexpr int kCommandsPerRow = 3;
inline constexpr engine::Vector2 kCommandSize{330, 116};
inline constexpr float kCommandGap = 18;
inline constexpr float kCommandMargin = 36;
// Readout lines, one under the other below the top bar.
inline constexpr float kReadoutHeight = 52;
inline constexpr float kReadoutGap = 8;

}  // namespace content::gallery::layout
