#pragma once
// Text placed in the world: laid out in the object's local XY plane, readable from -Z (facing
// the default camera), centred on the object by default. `fontSize` is the line height in world
// units at scale 1. Drawn after the world's passes, depth tested against it, never written to
// depth. Layout is redone only when the text, size, alignment or box changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/VisibleChanges.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/Font.h"

namespace engine {

class RenderSystem;

class WorldText : public Component {
  public:
    WorldText() = default;
    explicit WorldText(std::string text) : text_(std::move(text)) {}
    ~WorldText() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const Color& color() const { return color_; }
    void SetColor(const Color& color) {
        if (color_ == color) return;  // a fade at rest, or an animator's colour, every frame
        color_ = color;
        VisibleChanges::Count();
    }
    float fontSize() const { return style_.size; }
    void SetFontSize(float size);
    TextAlignment alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment);
    // The layout box, centred on the object (world units at scale 1); width 0: no wrapping.
    void SetBoxSize(Vector2 size);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        VisibleChanges::Count();
    }
    // Null font: the default interface font.
    void SetFont(FontPtr font);

    // The glyphs in local units, rebuilt when stale; empty when there is no font.
    const CanvasBatch& Batch();
    Vector2 textSize();

    // A dark rim round every glyph, `width` local units wide, drawn as one layer under the text
    // and fading with it (a solid rim's alpha is 1 - (1 - o t)^8 for the outline's alpha o and
    // the text's t: it outlasts the fill a little); alpha 0: none. For numbers over a busy board.
    void SetOutline(Color color, float width);

    // Drawn after the interface instead of before it; still hidden by the world's geometry
    // in front of it.
    bool drawsOverInterface() const { return overInterface_; }
    void SetDrawOverInterface(bool over) {
        overInterface_ = over;
        VisibleChanges::Count();
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Leave();
    // The layout is stale.
    void Changed() {
        dirty_ = true;
        VisibleChanges::Count();
    }

    std::string text_;
    Color color_ = Color::White();
    TextStyle style_{1.0f, TextAlignment::Center, VerticalAlignment::Middle, false, 1.0f};
    Vector2 box_{0, 0};
    int sortingOrder_ = 0;
    FontPtr font_;
    TextLayout layout_;
    CanvasBatch batch_;
    Color batchColor_ = Color::Clear();
    bool dirty_ = true;
    RenderSystem* system_ = nullptr;
    bool overInterface_ = false;
    Color outline_ = Color::Clear();
    float outlineWidth_ = 0;
};

}  // namespace engine
