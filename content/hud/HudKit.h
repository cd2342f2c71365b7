#pragma once
// Building blocks of the HUD: laid-out elements, painted rectangles, labels and the small
// icons drawn from rounded shapes. All sizes are canvas units of the 1080 x 1920 reference.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"
#include "engine/ui/CanvasDrawItem.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace content::hud {

// The HUD's palette.
namespace palette {
inline const engine::Color kInk = engine::Color::Hex(0x2F3542);
inline const engine::Color kShadow{0.08f, 0.1f, 0.16f, 0.38f};
inline const engine::Color kCard = engine::Color::Hex(0xFFFDF7);
inline const engine::Color kCoin = engine::Color::Hex(0xFFC93C);
inline const engine::Color kCoinDark = engine::Color::Hex(0xE59A0B);
inline const engine::Color kHome = engine::Color::Hex(0xFF9F43);
inline const engine::Color kBomb = engine::Color::Hex(0xEE5253);
inline const engine::Color kTools = engine::Color::Hex(0x1DD1A1);
inline const engine::Color kGreen = engine::Color::Hex(0x2ECC71);
inline const engine::Color kOrange = engine::Color::Hex(0xFF7F2A);
inline const engine::Color kMuted = engine::Color::Hex(0x747D8C);
}  // namespace palette

// The round buttons at the right of the top row, from the right: haptics, sound, pause; where
// the device does not vibrate, sound and pause close up to the right. Sized so that the three
// stay clear of the level label in the middle.
inline constexpr float kTopRowIcon = 104;
inline constexpr float kTopRowRight = 36;  // the first one's gap to the right edge
inline constexpr float kTopRowGap = 14;
// The right edge of slot `i` (0 the rightmost), from the canvas's right edge.
constexpr float TopRowSlot(int i) {
    return kTopRowRight + i * (kTopRowIcon + kTopRowGap);
}

// No label is smaller than this, and the HUD canvas never scales it under kReadablePixels.
constexpr float kSmallestFontSize = 41;
constexpr float kReadablePixels = 12;

// A child element of `parent`: anchored at `anchor` (a fraction of the parent), its pivot
// `pivot` at `position` from there, of `size`.
engine::SceneObject& Element(engine::SceneObject& parent, const std::string& name,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                             engine::Vector2 pivot = {0.5f, 0.5f});
// A child element stretched over the anchor box from `anchorMin` to `anchorMax`, inset by
// `inset` canvas units on every side.
engine::SceneObject& Stretched(engine::SceneObject& parent, const std::string& name,
                               engine::Vector2 anchorMin = {0, 0},
                               engine::Vector2 anchorMax = {1, 1}, float inset = 0);
// Paints the element's rectangle; presses pass through unless `catchesPresses`.
engine::Image& Paint(engine::SceneObject& element, engine::Color color, float cornerRadius = 0,
                     bool catchesPresses = false);
// A label filling `parent`; bold unless asked otherwise.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool bold = true);
// A painted shape centred at `position` from the parent's centre, turned by `degrees`
// counter-clockwise about its centre.
engine::SceneObject& Shape(engine::SceneObject& parent, const std::string& name,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color,
                           float cornerRadius = 0, float degrees = 0);

// A big panel button with a darker base under its face, anchored at the bottom middle of
// `parent` at `position`, with `text` on it.
engine::Button& ThickButton(engine::SceneObject& parent, const std::string& name,
                            engine::Vector2 position, engine::Vector2 size, engine::Color color,
                            const std::string& text, float textSize);

// Icons, drawn centred in `parent` for a square of side `side`.
void CoinIcon(engine::SceneObject& parent, float side);
void HomeIcon(engine::SceneObject& parent, float side);
void BombIcon(engine::SceneObject& parent, float side);
void ToolsIcon(engine::SceneObject& parent, float side);
void VibrationIcon(engine::SceneObject& parent, float side, bool on);
void SpeakerIcon(engine::SceneObject& parent, float side, bool on);
void PauseIcon(engine::SceneObject& parent, float side);
// Three gold medals in a row, the middle one larger; `side` is the middle one's diameter.
void Medals(engine::SceneObject& parent, float side);
// A red disc with a white exclamation mark.
void Warning(engine::SceneObject& parent, float side);
void ArrowUp(engine::SceneObject& parent, engine::Vector2 position, float side,
             engine::Color color);

// The pointing hand of the tutorials' demonstrations, registered with the canvas renderer by
// the world (content/scene/World.cpp).
inline constexpr const char* kHandSprite = "hud-hand";

}  // namespace content::hud
