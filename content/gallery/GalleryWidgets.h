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

}  // namespace content::gallery
