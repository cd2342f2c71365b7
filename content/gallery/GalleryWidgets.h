#pragma once
// The gallery's interface pieces, in the HUD's palette (content/hud/HudKit.h).
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace engine {
class Button;
}

namespace content::gallery {

// A rounded button named `name` with a white label, anchored and placed like hud::Element.
engine::Button& LabelledButton(engine::SceneObject& parent, const std::string& name,
                               const std::string& label, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color,
                               float fontSize = 44);

// A screen point (pixels from the bottom-left) in the canvas units of the canvas over
// `element`, from that canvas's bottom-left corner: the anchored position of an element
// anchored at the bottom-left of a full-screen parent.
engine::Vector2 ScreenToCanvas(const engine::SceneObject& element, engine::Vector2 screen);

}  // namespace content::gallery
