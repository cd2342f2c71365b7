/*
 * Builds the gallery's buttons from HUD shapes and converts between canvas units and screen
 * pixels.
 */
#include "content/gallery/GalleryWidgets.h"

#include "content/hud/HudKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace content::gallery {

engine::Button& LabelledButton(engine::SceneObject& parent, const std::string& name,
                               const std::string& label, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color color,
                               float fontSize) {
    using namespace hud;
    engine::SceneObject& button = Element(parent, name, anchor, position, size);
    // A darker base under the face gives the button its thickness, as the HUD's panel buttons.
    const float corner = size.y * 0.3f;
    // The base lies 8 units lower than the face, so a darker strip shows beneath it; its alpha is
    // 1 whatever the alpha of `color`.
    Shape(button, "Base", {0, -8}, size, {color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1},
          corner);
    engine::SceneObject& face = Stretched(button, "Face");
    Paint(face, color, corner, true);
    if (!label.empty()) Label(face, "Label", label, fontSize, engine::Color::White());
    return button.AddComponent<engine::Button>();
}

engine::SceneObject& ButtonFace(const engine::Button& button) {
    // The face must remain the button's last child: anything else to be shown goes into the face,
    // not straight into the button.
    return *button.gameObject().children().back();  // built after the base
}

float PixelsPerCanvasUnit(const engine::SceneObject& element) {
    const auto* canvas = element.GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Callers divide by the result, so a missing canvas or a scale of zero or less yields 1.
    return scale > 0 ? scale : 1;
}

}  // namespace content::gallery
