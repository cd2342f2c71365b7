#include "content/hud/RadarIndicator.h"

#include "content/hud/HudKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RadarManager.h"

namespace content {

using engine::SceneObject;
using namespace hud;

namespace {

constexpr float kDisc = 120;  // canvas units
constexpr float kChevronBar = 70, kChevronThickness = 22;

engine::Image& ImageOf(SceneObject& shape) { return *shape.GetComponent<engine::Image>(); }

}  // namespace

RadarManager& BuildRadarIndicator(SceneObject& canvasRoot) {
    SceneObject& root = Element(canvasRoot, "Radar", {0.5f, 0.5f}, {0, 0}, {kDisc, kDisc});
    auto& radar = root.AddComponent<RadarManager>();
    radar._radarParent = root.GetComponent<engine::RectTransform>();

    // A ">" of two rounded bars meeting at the tip, beyond the disc's edge.
    const float tipX = kDisc * 0.5f + kChevronBar * 0.62f;
    const float reach = (kChevronBar - kChevronThickness) * 0.5f * 0.7071f;
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& bar = Shape(root, "RadarChevron", {tipX - reach, side * reach},
                                 {kChevronBar, kChevronThickness}, palette::kBomb,
                                 kChevronThickness * 0.5f, -45 * side);
        radar._images.emplace_back(&ImageOf(bar));
    }
    radar._images.emplace_back(
        &ImageOf(Shape(root, "RadarDisc", {0, 0}, {kDisc, kDisc}, palette::kInk, kDisc / 2)));
    SceneObject& fill = Shape(root, "RadarFill", {0, 0}, {kDisc * 0.74f, kDisc * 0.74f},
                              palette::kCoin, kDisc * 0.37f);
    engine::Image& fillImage = ImageOf(fill);
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::ImageFillMethod::Radial360);
    radar._images.emplace_back(&fillImage);
    radar._progress = &fillImage;
    return radar;
}

}  // namespace content
