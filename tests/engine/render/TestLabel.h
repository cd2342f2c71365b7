#pragma once
// A word drawn in white in a box of screen pixels, through the canvas path (glyphs), over a
// rounded backdrop when it has one (shapes): what the window pixel tests look for.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class TestLabel : public Component, public CanvasSource {
  public:
    TestLabel(std::string word, Rect box, float size)
        : word(std::move(word)), box(box), size(size) {}

    std::string word;
    Rect box;
    float size;
    std::optional<Color> backdrop;  // drawn with rounded corners under the word
    float cornerRadius = 24;

    void BuildCanvas(CanvasBatch& batch, int, int) override {
        if (!font_) font_ = Font::Default();
        if (backdrop) batch.AddRect(box, *backdrop, cornerRadius);
        TextStyle style;
        style.size = size;
        style.alignment = TextAlignment::Center;
        style.vertical = VerticalAlignment::Middle;
        layout_.Layout(*font_, word, style, box);
        batch.AddText(layout_, *font_, Color::White());
    }

  protected:
    void OnEnable() override { scene().GetSystem<RenderSystem>().AddCanvas(*this); }
    void OnDisable() override { scene().GetSystem<RenderSystem>().RemoveCanvas(*this); }

  private:
    FontPtr font_;
    TextLayout layout_;
};

}  // namespace engine
