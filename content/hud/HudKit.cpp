/*
 * Creates HUD elements as child objects in their parent's scene and dresses them with images,
 * texts and buttons. Element and Stretched do the layout, at a point or over an anchor box, and
 * the other helpers build on them, with Shape joining Element and Paint for the icons. Later
 * siblings draw over earlier ones, so the order of calls within an icon is part of its picture.
 * Icon measures are fractions of the side passed in, which lets one drawing serve several sizes.
 */
#include "content/hud/HudKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::hud {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Both anchors are the same point, so the size delta is the plain size. The coin counter, with
// anchor and pivot {0, 1} and position {36, -44}, has its top left corner 36 in from the left edge
// and 44 down from the top.
SceneObject& Element(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size, Vector2 pivot) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

SceneObject& Stretched(SceneObject& parent, const std::string& name, Vector2 anchorMin,
                       Vector2 anchorMax, float inset) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // The size delta is relative to the anchor box: an inset of 14 gives -28 per axis, 14 off each
    // side.
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    rect.SetAnchoredPosition({0, 0});
    return o;
}

// Adds a new Image on every call instead of looking for one, so call it once per element.
engine::Image& Paint(SceneObject& element, Color color, float cornerRadius, bool catchesPresses) {
    auto& image = element.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(catchesPresses);
    return image;
}

engine::Text& Label(SceneObject& parent, const std::string& name, const std::string& text,
                    float size, Color color, engine::TextAnchor alignment, bool bold) {
    SceneObject& o = Stretched(parent, name);
    // The pivot on the side the text is aligned to: a pulse then swells the text away from
    // that side, so a left-aligned number never grows back over the icon beside it.
    const int column = static_cast<int>(alignment) % 3;
    // Needs TextAnchor to list its values in rows of left, centre, right: remainders 0, 1 and 2
    // give pivots 0, 0.5 and 1. The box has no inset, so it fills the parent whichever pivot is
    // set.
    o.GetComponent<engine::RectTransform>()->SetPivot({column * 0.5f, 0.5f});
    auto& label = o.AddComponent<engine::Text>();
    // The bold tags are part of the string, so a text set later does not inherit them.
    label.SetText(bold ? "<b>" + text + "</b>" : text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(false);
    // Every label stays inside its box at any window shape and with any text put in later.
    label.SetShrinkToFit(true);
    return label;
}

SceneObject& Shape(SceneObject& parent, const std::string& name, Vector2 position, Vector2 size,
                   Color color, float cornerRadius, float degrees) {
    // The shape is painted with Paint's default, so icon parts let presses through to the element
    // below.
    SceneObject& o = Element(parent, name, {0.5f, 0.5f}, position, size);
    Paint(o, color, cornerRadius);
    if (degrees != 0) o.transform().SetLocalEulerAngles({0, 0, degrees});
    return o;
}

void CoinIcon(SceneObject& parent, float s) {
    Shape(parent, "CoinRim", {0, 0}, {s, s}, palette::kCoinDark, s / 2);
    // The face is smaller than the rim and sits a little high: at side 100 the rim shows 4 units
    // above it and 12 below, which gives the coin its thickness.
    Shape(parent, "CoinFace", {0, s * 0.04f}, {s * 0.84f, s * 0.84f}, palette::kCoin, s * 0.42f);
    Shape(parent, "CoinMark", {0, s * 0.04f}, {s * 0.18f, s * 0.46f}, palette::kCoinDark,
          s * 0.09f);
}

void HomeIcon(SceneObject& parent, float s) {
    // A stepped roof over the walls, a door and a window.
    const Color roof = Color::Hex(0xC0392B);
    // The three roof steps widen downwards, 20, 46 and 74 at side 100, and overlap by 1.5 units so
    // that no seam opens between them. The walls reach 1 unit into the lowest step.
    Shape(parent, "RoofTop", {0, s * 0.3f}, {s * 0.2f, s * 0.1f}, roof, s * 0.03f);
    Shape(parent, "RoofMiddle", {0, s * 0.21f}, {s * 0.46f, s * 0.11f}, roof, s * 0.03f);
    Shape(parent, "RoofBase", {0, s * 0.11f}, {s * 0.74f, s * 0.12f}, roof, s * 0.04f);
    Shape(parent, "Walls", {0, -s * 0.14f}, {s * 0.6f, s * 0.4f}, Color::Hex(0xFFF1D6), s * 0.04f);
    Shape(parent, "Door", {-s * 0.1f, -s * 0.2f}, {s * 0.15f, s * 0.26f}, Color::Hex(0x8E5B3A),
          s * 0.04f);
    Shape(parent, "Window", {s * 0.14f, -s * 0.11f}, {s * 0.14f, s * 0.13f}, Color::Hex(0x74B9FF),
          s * 0.02f);
}

void BombIcon(SceneObject& parent, float s) {
    // The fuse leans out of the cap, the spark at its tip.
    Shape(parent, "Fuse", {s * 0.14f, s * 0.27f}, {s * 0.07f, s * 0.22f}, Color::Hex(0x8E6E53),
          s * 0.03f, -30);
    Shape(parent, "Spark", {s * 0.2f, s * 0.38f}, {s * 0.17f, s * 0.17f}, Color::Hex(0xFFD32A),
          s * 0.085f);
    // Drawn after the fuse to hide its lower end, and before the body, which covers the cap's
    // lower part in turn.
    Shape(parent, "Cap", {s * 0.06f, s * 0.17f}, {s * 0.24f, s * 0.12f}, Color::Hex(0x57606F),
          s * 0.04f);
    Shape(parent, "Body", {-s * 0.02f, -s * 0.08f}, {s * 0.6f, s * 0.6f}, Color::Hex(0x2F3542),
          s * 0.3f);
    Shape(parent, "Shine", {-s * 0.14f, s * 0.04f}, {s * 0.13f, s * 0.13f}, Color{1, 1, 1, 0.55f},
          s * 0.065f);
}

void ToolsIcon(SceneObject& parent, float s) {
    // A hammer: a wooden handle under a steel head.
    Shape(parent, "Handle", {0, -s * 0.1f}, {s * 0.13f, s * 0.58f}, Color::Hex(0x9C6B43),
          s * 0.06f);
    // The grip lies over the handle's lower end, and the head, drawn next, over its top.
    Shape(parent, "Grip", {0, -s * 0.3f}, {s * 0.15f, s * 0.16f}, Color::Hex(0x6D4C33), s * 0.05f);
    Shape(parent, "Head", {-s * 0.02f, s * 0.22f}, {s * 0.58f, s * 0.2f}, Color::Hex(0x57606F),
          s * 0.05f);
    // At side 100 the face stands out 2 units above and below the head and 3 past its right end.
    Shape(parent, "Face", {s * 0.25f, s * 0.22f}, {s * 0.1f, s * 0.24f}, Color::Hex(0x747D8C),
          s * 0.03f);
    Shape(parent, "Shine", {-s * 0.12f, s * 0.26f}, {s * 0.22f, s * 0.05f}, Color{1, 1, 1, 0.35f},
          s * 0.025f);
}

// The picture is fixed once built; the HUD makes one object for each state instead of redrawing on
// a flip.
void VibrationIcon(SceneObject& parent, float s, bool on) {
    const Color ink = on ? palette::kInk : palette::kMuted;
    Shape(parent, "Phone", {0, 0}, {s * 0.4f, s * 0.64f}, ink, s * 0.08f);
    Shape(parent, "Screen", {0, s * 0.02f}, {s * 0.28f, s * 0.46f}, Color::Hex(0xDFE4EA),
          s * 0.03f);
    if (on) {
        // One pass per side, mirrored by the sign. At side 100 the outer waves end 44 units from
        // the centre, inside the square's half of 50.
        for (float side : {-1.0f, 1.0f}) {
            Shape(parent, "WaveInner", {side * s * 0.3f, 0}, {s * 0.06f, s * 0.3f}, ink, s * 0.03f);
            Shape(parent, "WaveOuter", {side * s * 0.41f, 0}, {s * 0.06f, s * 0.44f}, ink,
                  s * 0.03f);
        }
    } else {
        // A "none" badge on the phone's corner.
        Shape(parent, "Badge", {s * 0.2f, -s * 0.22f}, {s * 0.34f, s * 0.34f}, Color::Hex(0xEE5253),
              s * 0.17f);
        Shape(parent, "BadgeBar", {s * 0.2f, -s * 0.22f}, {s * 0.2f, s * 0.06f}, Color::White(),
              s * 0.03f);
    }
}

void SpeakerIcon(SceneObject& parent, float s, bool on) {
    const Color ink = on ? palette::kInk : palette::kMuted;
    Shape(parent, "SpeakerBack", {-s * 0.2f, 0}, {s * 0.16f, s * 0.24f}, ink, s * 0.03f);
    Shape(parent, "SpeakerCone", {-s * 0.07f, 0}, {s * 0.14f, s * 0.5f}, ink, s * 0.05f);
    if (on) {
        Shape(parent, "WaveInner", {s * 0.1f, 0}, {s * 0.06f, s * 0.24f}, ink, s * 0.03f);
        Shape(parent, "WaveOuter", {s * 0.22f, 0}, {s * 0.06f, s * 0.42f}, ink, s * 0.03f);
    } else {
        // Last, so that the badge covers the speaker's lower right part.
        Shape(parent, "Badge", {s * 0.17f, -s * 0.2f}, {s * 0.34f, s * 0.34f}, Color::Hex(0xEE5253),
              s * 0.17f);
        Shape(parent, "BadgeBar", {s * 0.17f, -s * 0.2f}, {s * 0.2f, s * 0.06f}, Color::White(),
              s * 0.03f);
    }
}

engine::Button& ThickButton(SceneObject& parent, const std::string& name, Vector2 position,
                            Vector2 size, Color color, const std::string& text, float textSize) {
    SceneObject& button = Element(parent, name, {0.5f, 0}, position, size, {0.5f, 0});
    // The same size as the button but 14 units lower, so a strip shows under the face. It hangs
    // below the button's own rectangle: at position y 70 it starts at 56, which a layout has to
    // leave room for.
    SceneObject& base = Element(button, "Base", {0.5f, 0.5f}, {0, -14}, size);
    Paint(base, Color{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1}, size.y * 0.5f);
    SceneObject& face = Stretched(button, "Face");
    // The face takes the presses and the base lets them through, while the Button component sits
    // on their common parent.
    Paint(face, color, size.y * 0.5f, true);
    Label(face, "Label", text, textSize, Color::White());
    return button.AddComponent<engine::Button>();
}

void PauseIcon(SceneObject& parent, float s) {
    // At side 100 the bars are 17 wide and centred 15 either side of the middle, leaving a gap of
    // 13.
    for (float x : {-0.15f, 0.15f})
        Shape(parent, "PauseBar", {s * x, 0}, {s * 0.17f, s * 0.46f}, palette::kInk, s * 0.06f);
}

void ArrowUp(SceneObject& parent, Vector2 position, float s, Color color) {
    // A stem under a chevron of two rounded bars turned 45° either way, meeting at the tip.
    const Vector2 tip{position.x, position.y + s * 0.34f};
    const float bar = s * 0.56f, thickness = s * 0.2f;
    // A bar's rounded end is centred half a thickness in from its end. At side 100 that is (56 -
    // 20) / 2 = 18 along the bar, or about 12.7 per axis at 45°. With this offset the end centres
    // of both bars fall exactly on the tip.
    const float reach = (bar - thickness) * 0.5f * 0.7071f;  // bar centre from the tip, per axis
    Shape(parent, "ArrowStem", {position.x, position.y - s * 0.12f}, {thickness, s * 0.82f}, color,
          thickness * 0.5f);
    Shape(parent, "ArrowLeft", {tip.x - reach, tip.y - reach}, {bar, thickness}, color,
          thickness * 0.5f, 45);
    Shape(parent, "ArrowRight", {tip.x + reach, tip.y - reach}, {bar, thickness}, color,
          thickness * 0.5f, -45);
}

void Medals(SceneObject& parent, float s) {
    const float sizes[] = {0.7f, 1.0f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        const float d = s * sizes[i];
        // Centres stand 1.05 sides apart and the middle medal is raised by a tenth. At side 120
        // they are at -126, 0 and 126 with diameters 84, 120 and 84, which leaves 24 between
        // neighbours.
        const Vector2 at{s * 1.05f * static_cast<float>(i - 1), i == 1 ? s * 0.1f : 0};
        Shape(parent, "MedalRim", at, {d, d}, palette::kCoinDark, d / 2);
        Shape(parent, "MedalFace", {at.x, at.y + d * 0.04f}, {d * 0.8f, d * 0.8f}, palette::kCoin,
              d * 0.4f);
        Shape(parent, "MedalShine", {at.x - d * 0.15f, at.y + d * 0.2f}, {d * 0.2f, d * 0.2f},
              Color{1, 1, 1, 0.6f}, d * 0.1f);
    }
}

void Warning(SceneObject& parent, float s) {
    Shape(parent, "WarningDisc", {0, 0}, {s, s}, Color::Hex(0xEE5253), s / 2);
    // At side 100 the bar ends 13 below the centre and the dot starts at 18.5, so 5.5 units of red
    // keep them apart.
    Shape(parent, "WarningBar", {0, s * 0.08f}, {s * 0.14f, s * 0.42f}, Color::White(), s * 0.07f);
    Shape(parent, "WarningDot", {0, -s * 0.26f}, {s * 0.15f, s * 0.15f}, Color::White(),
          s * 0.075f);
}

}  // namespace content::hud
