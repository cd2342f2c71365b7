#pragma once
// Puts the scene on the screen: the main camera's view for the world passes, and every
// interface canvas drawn over it. Sits on the main camera's object.
//
// TODO(window): the engine's renderer takes its camera from a source and its 2-D interface
// from canvas sources, and no engine part connects the interface canvases or the main camera
// to it yet; this component does, for the game's scene. Rotated interface elements are drawn
// unturned (the canvas batch has no rotation), so the HUD uses none.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"

namespace content {

class ScreenView : public engine::Component, public engine::CanvasSource {
public:
    int canvasOrder() const override { return 0; }
    void BuildCanvas(engine::CanvasBatch& batch, int screenWidth, int screenHeight) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::FontPtr font_;
    std::vector<engine::TextLayout> layouts_;  // one per text drawn, kept between frames
};

}  // namespace content
