#pragma once
// The gallery's interface pieces, in the HUD's palette (content/hud/HudKit.h).
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace engine {
class Button;
}

namespace content::gallery {

// A rounded button named `name` with a white label (none when empty), anchored and placed
// like hud::Element: a darker base under a face that catches the presses.
engine::Button& LabelledButton(engine::SceneObject& parent, const std::string& name,
                               const std::string& label, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color,
                               float fontSize = 44);

// The face of a LabelledButton, for what else it should show.
engine::SceneObject& ButtonFace(const engine::Button& button);

// Screen pixels per canvas unit of the canvas over `element`: a screen point divided by it is
// the anchored position of an element anchored at the bottom-left of a full-screen parent.
float PixelsPerCanvasUnit(const engine::SceneObject& element);

}  // namespace content::gallery
