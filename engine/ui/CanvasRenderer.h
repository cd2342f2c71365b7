#pragma once
// Draws the interface: the renderer's canvas source for every enabled canvas of its scene. Each
// frame it lays the canvases out (EventSystem::UpdateCanvases) and walks their items in drawing
// order (canvases by sorting order, then Canvas::items()): images become rounded rectangles with
// their fill, or a registered sprite's texture; texts are laid out with their runs' own sizes,
// colours and weights. Items turned by their transform are drawn turned about their pivot.
// Items too faint to change a pixel (Invisible) draw nothing (they may still catch presses).
//
// Joins the scene's RenderSystem while enabled; one per scene. Text layouts are kept from frame
// to frame, one per text drawn, so that steady frames allocate nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasTextLayout.h"

namespace engine {

class CanvasRenderer : public Component, public CanvasSource {
  public:
    // Fonts of the interface; none: the default interface font, and DejaVu Sans Bold from the
    // system (or GS_BOLD_FONT) for bold runs. Without a bold font bold runs are faux bold.
    void SetFonts(FontPtr regular, FontPtr bold);
    // The bold face used when none is set: loaded once per process; none when missing.
    static FontPtr DefaultBoldFont();
    // The file DefaultBoldFont() loads: GS_BOLD_FONT, else DejaVu Sans Bold from the system.
    static std::string DefaultBoldFontFile();
    // Images whose sprite is `name` draw the part `uv` of `texture`; other sprite names draw
    // the plain shape.
    void SetSprite(std::string name, TexturePtr texture, Rect uv = {0, 0, 1, 1});
    // The same with a texture painted by `paint` when an image first draws it: a sprite that the
    // first screen does not show costs the start-up nothing.
    void SetSprite(std::string name, std::function<TexturePtr()> paint, Rect uv = {0, 0, 1, 1});

    // Lays out a text item as it is drawn: at its size, or smaller until it fits its
    // rectangle when it shrinks to fit.
    void LayoutText(const CanvasDrawItem& item, CanvasTextLayout& layout);

    int canvasOrder() const override { return 0; }
    void BuildCanvas(CanvasBatch& batch, int screenWidth, int screenHeight) override;
    bool countsItsChanges() const override { return true; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct SpriteEntry {
        std::string name;
        TexturePtr texture;
        Rect uv;
        std::function<TexturePtr()> paint;  // until the texture is painted
    };

    // The entry of sprite `name`, added when there is none.
    SpriteEntry& Sprite(std::string name);
    void DrawImage(CanvasBatch& batch, const CanvasDrawItem& item);
    void DrawText(CanvasBatch& batch, const CanvasDrawItem& item, CanvasTextLayout& layout);
    void LoadFonts();

    FontPtr font_, bold_;
    bool fontsChosen_ = false;
    std::vector<SpriteEntry> sprites_;
    std::vector<CanvasTextLayout> layouts_;  // one per text of the frame, in drawing order
    bool registered_ = false;
};

}  // namespace engine
