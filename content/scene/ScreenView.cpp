/*
 * Connects the scene to the renderer for as long as the component is enabled. OnEnable registers a
 * camera source and the component itself as a canvas source, and OnDisable takes both back. The
 * camera source lets the brains move the main camera, then copies its matrices and axes into the
 * view. BuildCanvas walks the draw items of the event system's canvases and turns each visible one
 * into a rectangle or a laid-out text.
 */
#include "content/scene/ScreenView.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace content {
namespace {

engine::ImageFill FillOf(const engine::CanvasDrawItem& item) {
    engine::ImageFill fill;
    // An image of another type keeps the default fill; its amount, origin and direction are not
    // passed on.
    if (item.imageType != engine::ImageType::Filled) return fill;
    switch (item.fillMethod) {
        case engine::ImageFillMethod::Horizontal:
            fill.method = engine::FillMethod::Horizontal;
            break;
        case engine::ImageFillMethod::Vertical:
            fill.method = engine::FillMethod::Vertical;
            break;
        case engine::ImageFillMethod::Radial360:
            fill.method = engine::FillMethod::Radial360;
            break;
    }
    fill.amount = item.fillAmount;
    fill.origin = item.fillOrigin;
    fill.clockwise = item.fillClockwise;
    return fill;
}

// Splits the anchor into column and row. This relies on TextAnchor counting row by row from the
// upper left: value 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle.
void Align(engine::TextAnchor anchor, engine::TextStyle& style) {
    using engine::TextAlignment;
    using engine::VerticalAlignment;
    const int i = static_cast<int>(anchor);
    const TextAlignment across[] = {TextAlignment::Left, TextAlignment::Center,
                                    TextAlignment::Right};
    const VerticalAlignment down[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                      VerticalAlignment::Bottom};
    style.alignment = across[i % 3];
    style.vertical = down[i / 3];
}

}  // namespace

void ScreenView::OnEnable() {
    engine::Scene& s = scene();
    engine::RenderSystem& render = s.GetSystem<engine::RenderSystem>();
    // The source holds the scene by reference, so it must not outlive it; OnDisable clears it.
    render.SetCameraSource([&s](int, int, engine::ViewSetup& view) {
        engine::CameraBrain::UpdateBrains(s);  // the brain places the camera before it is read
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return false;
        const engine::Transform& t = camera->transform();
        view.camera.view = camera->worldToCameraMatrix();
        view.camera.projection = camera->projectionMatrix();
        view.camera.position = t.position();
        view.camera.forward = t.forward();
        view.camera.right = t.right();
        view.camera.up = t.up();
        view.background = camera->backgroundColor();
        return true;
    });
    render.AddCanvas(*this);
}

void ScreenView::OnDisable() {
    engine::RenderSystem& render = scene().GetSystem<engine::RenderSystem>();
    render.RemoveCanvas(*this);
    render.SetCameraSource(nullptr);
}

void ScreenView::BuildCanvas(engine::CanvasBatch& batch, int, int) {
    engine::EventSystem& events = engine::EventSystem::Of(scene());
    events.UpdateCanvases();
    // Fetched on first use. While it is null, texts are skipped and the next call tries again.
    if (!font_) font_ = engine::Font::Default();
    size_t texts = 0;
    for (const engine::Canvas* canvas : events.canvases()) {
        for (const engine::CanvasDrawItem& item : canvas->items()) {
            if (item.color.a <= 0) continue;
            if (item.kind == engine::CanvasDrawItem::Kind::Image) {
                batch.AddRect(item.rect, item.color, item.cornerRadius, FillOf(item));
                continue;
            }
            if (!font_ || item.text.empty()) continue;
            // Slots are reused from call to call and the list never shrinks: after a frame with 3
            // texts, one with 5 adds two.
            if (texts == layouts_.size()) layouts_.emplace_back();
            engine::TextLayout& layout = layouts_[texts++];
            engine::TextStyle style;
            style.size = item.fontSize;
            style.wrap = item.wrap;
            Align(item.alignment, style);
            layout.Layout(*font_, item.text, style, item.rect);
            engine::Color color = item.color;
            // The whole text gets one colour: the first run's if it has one, otherwise the item's.
            if (!item.runs.empty() && item.runs[0].hasColor) color = item.runs[0].color;
            batch.AddText(layout, *font_, color);
        }
    }
}

}  // namespace content
