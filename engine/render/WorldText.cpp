#include "engine/render/WorldText.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

WorldText::~WorldText() {
    Leave();
}

void WorldText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void WorldText::SetFontSize(float size) {
    style_.size = size;
    Changed();
}

void WorldText::SetAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    Changed();
}

void WorldText::SetBoxSize(Vector2 size) {
    box_ = size;
    style_.wrap = size.x > 0;
    Changed();
}

void WorldText::SetFont(FontPtr font) {
    font_ = std::move(font);
    Changed();
}

void WorldText::SetOutline(Color color, float width) {
    outline_ = color;
    outlineWidth_ = width;
    batchColor_ = Color::Clear();  // rebuilt on the next Batch
    VisibleChanges::Count();
    if (color_ == batchColor_) dirty_ = true;
}

const CanvasBatch& WorldText::Batch() {
    if (!font_) font_ = Font::Default();
    if (!font_) {
        batch_.Clear();
        return batch_;
    }
    if (dirty_) {
        layout_.Layout(*font_, text_, style_, {-box_.x * 0.5f, -box_.y * 0.5f, box_.x, box_.y});
        batchColor_ = Color::Clear();
        dirty_ = false;
    }
    // Recolouring (a fade) rewrites the vertex colours, not the layout.
    if (!(batchColor_ == color_)) {
        batch_.Clear();
        if (outline_.a > 0 && outlineWidth_ > 0) {
            // As opaque as the glyph shifted to the eight points of the compass and laid over
            // itself would be where the shifts overlap: the rim stays dark until late in a fade.
            const float alpha = 1.0f - std::pow(1.0f - outline_.a * color_.a, 8.0f);
            const Color rim{outline_.r, outline_.g, outline_.b, alpha};
            const float pixel = style_.size / font_->lineHeight();
            batch_.AddTextOutline(layout_, font_->Outline(outlineWidth_ / pixel), pixel, rim);
        }
        batch_.AddText(layout_, *font_, color_);
        batchColor_ = color_;
    }
    return batch_;
}

Vector2 WorldText::textSize() {
    Batch();
    return layout_.size();
}

void WorldText::OnEnable() {
    if (system_) return;
    system_ = &scene().GetSystem<RenderSystem>();
    system_->Add(*this);
}

void WorldText::OnDisable() {
    Leave();
}
void WorldText::OnDestroy() {
    Leave();
}

// Disabling, destroying and the destructor all come here; clearing system_ makes the later calls
// do nothing.
void WorldText::Leave() {
    if (!system_) return;
    system_->Remove(*this);
    system_ = nullptr;
}

}  // namespace engine
