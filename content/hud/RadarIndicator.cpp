#include "content/hud/RadarIndicator.h"

#include "content/hud/HudKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RadarManager.h"

namespace content {

using engine::SceneObject;
using namespace hud;

namespace {

// Canvas units. The chevron's tip stays within 52 units of the centre: on the 1080 x 1920
// reference the radar's border is 54 units in from the screen's sides, so the whole indicator
// stays on screen.
constexpr float kDisc = 64;
constexpr float kChevronTip = 53;
constexpr float kChevronBar = 42, kChevronThickness = 16;

engine::Image& ImageOf(SceneObject& shape) {
    return *shape.GetComponent<engine::Image>();
}

}  // namespace

RadarManager& BuildRadarIndicator(SceneObject& canvasRoot) {
    SceneObject& root = Element(canvasRoot, "Radar", {0.5f, 0.5f}, {0, 0}, {kDisc, kDisc});
    auto& radar = root.AddComponent<RadarManager>();
    radar._radarParent = root.GetComponent<engine::RectTransform>();

    radar._images.emplace_back(
        &ImageOf(Shape(root, "RadarDisc", {0, 0}, {kDisc, kDisc}, palette::kInk, kDisc / 2)));
    // A ">" of two rounded bars meeting at the tip, over the disc's edge.
    const float tipX = kChevronTip - kChevronThickness * 0.5f;
    const float reach = (kChevronBar - kChevronThickness) * 0.5f * 0.7071f;
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& bar = Shape(root, "RadarChevron", {tipX - reach, side * reach},
                                 {kChevronBar, kChevronThickness}, palette::kBomb,
                                 kChevronThickness * 0.5f, -45 * side);
        radar._images.emplace_back(&ImageOf(bar));
    }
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
