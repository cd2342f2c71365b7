/*
 * Turns the draw items of the scene's canvases into batch geometry, and holds the fonts and named
 * sprites they need. While enabled it is registered with the render system; BuildCanvas brings the
 * canvases up to date, makes sure there are fonts, then appends the visible items in drawing
 * order. Items refer to sprites by name and the name is looked up at each draw, so a sprite may be
 * set or replaced without touching the graphics. Text layouts are kept between builds and reused
 * by position.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/core/VisibleChanges.h"
#include "engine/render/Invisible.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

ImageFill FillOf(const CanvasDrawItem& item) {
    ImageFill fill;
    // A Simple image keeps ImageFill's defaults, whatever its fillAmount says.
    if (item.imageType != ImageType::Filled) return fill;
    switch (item.fillMethod) {
        case ImageFillMethod::Horizontal:
            fill.method = FillMethod::Horizontal;
            break;
        case ImageFillMethod::Vertical:
            fill.method = FillMethod::Vertical;
            break;
        case ImageFillMethod::Radial360:
            fill.method = FillMethod::Radial360;
            break;
    }
    fill.amount = item.fillAmount;
    fill.origin = item.fillOrigin;
    fill.clockwise = item.fillClockwise;
    return fill;
}

}  // namespace

std::string CanvasRenderer::DefaultBoldFontFile() {
    const char* path = std::getenv("GS_BOLD_FONT");
    // A variable that is set but empty counts as not set.
    return path && *path ? path : GS_DEFAULT_BOLD_FONT;
}

FontPtr CanvasRenderer::DefaultBoldFont() {
    // Baking an atlas takes a while, and every scene draws the same face.
    static const FontPtr bold = Font::Load(DefaultBoldFontFile());
    return bold;
}

void CanvasRenderer::SetFonts(FontPtr regular, FontPtr bold) {
    font_ = std::move(regular);
    bold_ = std::move(bold);
    // Keeps LoadFonts from replacing the choice with the defaults. A null regular font still falls
    // back to the default one, while a null bold font stays null and reaches the layout as such.
    fontsChosen_ = true;
    VisibleChanges::Count();
}

// Finds the entry or adds an empty one, so a name has one entry and setting it again replaces its
// contents.
CanvasRenderer::SpriteEntry& CanvasRenderer::Sprite(std::string name) {
    VisibleChanges::Count();
    for (SpriteEntry& entry : sprites_)
        if (entry.name == name) return entry;
    sprites_.push_back({std::move(name), nullptr, {}, nullptr});
    return sprites_.back();
}

void CanvasRenderer::SetSprite(std::string name, TexturePtr texture, Rect uv) {
    SpriteEntry& entry = Sprite(std::move(name));
    entry.texture = std::move(texture);
    entry.uv = uv;
    // Drops a paint function still waiting from an earlier call, which would otherwise overwrite
    // this texture at the next draw.
    entry.paint = nullptr;
}

void CanvasRenderer::SetSprite(std::string name, std::function<TexturePtr()> paint, Rect uv) {
    SpriteEntry& entry = Sprite(std::move(name));
    entry.texture = nullptr;
    entry.uv = uv;
    // Not run here but by DrawImage, when an image with this name is first drawn.
    entry.paint = std::move(paint);
}

void CanvasRenderer::LoadFonts() {
    if (!fontsChosen_) {
        font_ = Font::Default();
        bold_ = DefaultBoldFont();
        fontsChosen_ = true;
    }
    if (!font_) font_ = Font::Default();
}

void CanvasRenderer::OnEnable() {
    // The flag pairs each AddCanvas with one RemoveCanvas.
    if (registered_) return;
    scene().GetSystem<RenderSystem>().AddCanvas(*this);
    registered_ = true;
}

void CanvasRenderer::OnDisable() {
    if (!registered_) return;
    if (RenderSystem* render = scene().FindSystem<RenderSystem>()) render->RemoveCanvas(*this);
    registered_ = false;
}

void CanvasRenderer::BuildCanvas(CanvasBatch& batch, int, int) {
    EventSystem& events = EventSystem::Of(scene());
    // Must come first: the loops below read the items this call refreshes.
    events.UpdateCanvases();
    LoadFonts();
    size_t texts = 0;
    for (const Canvas* canvas : events.canvases()) {
        for (const CanvasDrawItem& item : canvas->items()) {
            if (Invisible(item.color.a)) continue;
            // Marks where this item's vertices begin, so that the rotation below turns them and
            // none of the earlier ones.
            const size_t first = batch.vertices().size();
            if (item.kind == CanvasDrawItem::Kind::Image) {
                DrawImage(batch, item);
            } else if (font_ && !item.text.empty()) {
                // The pool grows to the largest number of texts drawn in one build; after five
                // texts, a build with three uses the first three layouts again.
                if (texts == layouts_.size()) layouts_.emplace_back();
                DrawText(batch, item, layouts_[texts++]);
            }
            // Shapes are built upright and turned afterwards about the pivot, under the same test
            // as CanvasDrawItem::Contains.
            if (item.sinRotation != 0 || item.cosRotation != 1)
                batch.Rotate(first, item.pivot, item.cosRotation, item.sinRotation);
        }
    }
}

void CanvasRenderer::DrawImage(CanvasBatch& batch, const CanvasDrawItem& item) {
    if (!item.sprite.empty()) {
        for (SpriteEntry& entry : sprites_) {
            if (entry.name != item.sprite) continue;
            if (entry.paint) {
                entry.texture = entry.paint();
                // Cleared whatever came back, so painting is tried once; if it gave no texture,
                // the image is drawn as a plain rectangle from then on.
                entry.paint = nullptr;
            }
            if (!entry.texture) continue;
            batch.AddImage(item.rect, *entry.texture, item.color, item.cornerRadius, FillOf(item),
                           entry.uv);
            return;
        }
    }
    batch.AddRect(item.rect, item.color, item.cornerRadius, FillOf(item));
}

void CanvasRenderer::LayoutText(const CanvasDrawItem& item, CanvasTextLayout& layout) {
    // Called here too, so that a text can be measured before any BuildCanvas; font_ is
    // dereferenced below.
    LoadFonts();
    CanvasTextLayout::Style style;
    style.size = item.fontSize;
    // Run sizes are in canvas units while fontSize is already in pixels: a run of size 20 at scale
    // 1.5 is laid out at 30 pixels.
    style.runSizeScale = item.scale;
    style.color = item.color;
    style.alignment = item.alignment;
    style.wrap = item.wrap;
    layout.Layout(*font_, bold_.get(), item.text, item.runs, style, item.rect);
    if (!item.shrinkToFit) return;
    // Shrinking may break the lines anew, so measure again after each step; a few steps
    // settle it (each aims a little under the size that would just fit).
    for (int step = 0; step < 6; ++step) {
        const Vector2 size = layout.size();
        // The tighter direction decides: a text 300 wide in a 200 wide rectangle gives 0.667, and
        // with the 0.97 margin a size of 40 becomes about 25.9.
        const float fit = std::min(size.x > item.rect.width ? item.rect.width / size.x : 1.0f,
                                   size.y > item.rect.height ? item.rect.height / size.y : 1.0f);
        if (fit >= 1) return;
        style.size *= fit * 0.97f;
        // Shrunk by the same factor, so runs with their own size keep their proportion to the
        // rest. After the sixth step the text is used as it stands, even if it is still too large.
        style.runSizeScale *= fit * 0.97f;
        layout.Layout(*font_, bold_.get(), item.text, item.runs, style, item.rect);
    }
}

void CanvasRenderer::DrawText(CanvasBatch& batch, const CanvasDrawItem& item,
                              CanvasTextLayout& layout) {
    LayoutText(item, layout);
    // Each glyph names its own font, as one text can mix the regular and bold faces.
    for (const CanvasTextLayout::Glyph& g : layout.glyphs())
        batch.AddGlyph(g.rect, g.uv, *g.font, g.color);
}

}  // namespace engine
