#pragma once
// An interface text: content (with the rich-text subset of RichText.h when `richText`), font
// size in canvas units, colour, alignment in its rectangle, and wrapping at its width. Texts
// are not raycast targets unless asked: a label lets presses through to what lies under it.
#include <string>
#include <vector>

#include "engine/ui/CanvasDrawItem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    const std::string& text() const { return source_; }
    // The same content again costs nothing. The const-reference form copies into the held
    // string, reusing its capacity: a text typed or counted every frame allocates nothing.
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { Assign(fontSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor) { Assign(alignment_, anchor); }
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { Assign(wrap_, wrap); }
    // Drawn at a smaller size when the text (wrapped, if it wraps) would spill out of its
    // rectangle at its own size; never larger. The font size itself stays as set.
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool shrink) { Assign(shrinkToFit_, shrink); }

    // The content without its tags, and its styled stretches.
    const std::string& plainText() const { return plain_; }
    const std::vector<TextRun>& runs() const { return runs_; }

    Text() { SetRaycastTarget(false); }

  private:
    void Describe(CanvasDrawItem& item) const override;
    void Reparse();

    std::string source_;
    std::string plain_;
    std::vector<TextRun> runs_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool richText_ = true;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
};

}  // namespace engine
