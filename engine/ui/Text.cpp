/*
 * Keeps the source text beside what is drawn from it, the plain text and its styled runs. New
 * content or a new rich-text mode goes through Reparse, and Describe copies the result into the
 * draw item.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

// Counters rewrite the same text often: no reparse then.
void Text::SetText(const std::string& text) {
    if (text == source_) return;
    source_ = text;
    Reparse();
}

void Text::SetText(std::string&& text) {
    if (text == source_) return;
    source_ = std::move(text);
    Reparse();
}

void Text::SetRichText(bool rich) {
    richText_ = rich;
    Reparse();
}

void Text::Reparse() {
    Changed();
    if (richText_) {
        RichText::Parse(source_, plain_, runs_);
        return;
    }
    plain_ = source_;
    runs_.clear();
    // One run covers everything, tags included: "<b>Hi</b>" gives 0 to 9. Empty text has no runs.
    if (!plain_.empty()) runs_.push_back({0, static_cast<uint32_t>(plain_.size())});
}

void Text::Describe(CanvasDrawItem& item) const {
    item.kind = CanvasDrawItem::Kind::Text;
    item.text = plain_;
    item.runs = runs_;
    // item.scale is read here, so it must be set before the call: size 36 at scale 0.5 draws at
    // 18.
    item.fontSize = fontSize_ * item.scale;
    item.alignment = alignment_;
    item.wrap = wrap_;
    item.shrinkToFit = shrinkToFit_;
}

}  // namespace engine
