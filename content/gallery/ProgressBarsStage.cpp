// The "progress bars" stage: the toolkit's two-slider bar in two-layer and one-layer mode on the
// interface, and its ring over a crate in the world, each driven by its own TestProgressBar's
// four commands (one column of buttons per bar).
#include <cstdio>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "content/hud/HudKit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "toolkit/ProgressBars/InGameLinearAbstractProgressBar.h"
#include "toolkit/ProgressBars/InGameRadialAbstractProgressBar.h"
#include "toolkit/ProgressBars/TestProgressBar.h"

namespace content::gallery {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using TarnGames::InGameLinearAbstractProgressBar;
using TarnGames::InGameRadialAbstractProgressBar;
using TarnGames::TestProgressBar;

// Size of the track alone; the object that holds it is taller by the label's height.
constexpr engine::Vector2 kBarSize{760, 56};  // canvas units
// Width and height of both ring sprites, so that the ring covers its track exactly.
constexpr float kRingSize = 1.3f;             // metres

// One slider filling the bar's box, its fill painted `color`.
engine::Slider& Layer(SceneObject& bar, const char* name, Color color) {
    // Three nested boxes: the slider sits on the outermost, so switching its object off hides the
    // whole layer, fill included.
    SceneObject& o = hud::Stretched(bar, name);
    SceneObject& area = hud::Stretched(o, "FillArea", {0, 0}, {1, 1}, 8);
    SceneObject& fill = hud::Stretched(area, "Fill");
    hud::Paint(fill, color, 20);
    auto& slider = o.AddComponent<engine::Slider>();
    // The bar only displays: its value comes from the progress bar component, and a finger on it
    // must not change it.
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return slider;
}

// A labelled two-slider bar `y` canvas units below the top of the screen. The label is part of
// the bar's object, so that it pops in and out with the sliders.
InGameLinearAbstractProgressBar& LinearBar(SceneObject& overlay, const char* name,
                                           const char* label, float y, bool oneLayer) {
    // The caption takes 56 of these 64 units, which leaves a gap of 8 above the track; the whole
    // bar is 64 + 56 = 120 high.
    constexpr float kLabelHeight = 64;
    SceneObject& bar = hud::Element(overlay, name, {0.5f, 1}, {0, y},
                                    {kBarSize.x, kLabelHeight + kBarSize.y}, {0.5f, 1});
    SceneObject& caption =
        hud::Element(bar, "Label", {0.5f, 1}, {0, 0}, {kBarSize.x, 56}, {0.5f, 1});
    hud::Label(caption, "Text", label, 40, Color::White(), engine::TextAnchor::MiddleLeft);
    SceneObject& track =
        hud::Element(bar, "Track", {0.5f, 1}, {0, -kLabelHeight}, kBarSize, {0.5f, 1});
    hud::Paint(track, hud::palette::kShadow, 28);
    auto& progress = bar.AddComponent<InGameLinearAbstractProgressBar>();
    // The back layer first: the front one draws over it, the back one shows only the change.
    progress._backSlider = &Layer(track, "BackSlider", hud::palette::kCard);
    progress._frontSlider = &Layer(track, "FrontSlider", hud::palette::kGreen);
    progress._useOneLayer = oneLayer;
    // Both linear bars start at the same value, so the same command can be compared between the
    // two modes.
    progress._currentValue = 0.5f;
    return progress;
}

// A crate with the ring resting just over it; the ring pops up from there when shown.
InGameRadialAbstractProgressBar& RingOverCrate(StageBuilder& stage) {
    // Centred at 0.6 and 1.2 high, the crate stands on y = 0 with its top at 1.2; the holder at
    // 1.4 is thus 0.2 above it.
    Block(stage.world(), "Crate", {1.2f, 1.2f, 1.2f}, Color::Hex(0xC9A26B), {0, 0.6f, 0});
    SceneObject& holder = stage.Object("RingBar", {0, 1.4f, 0});
    // The scale is inherited by the track and the ring, so neither can be seen until the holder is
    // scaled up.
    holder.transform().SetLocalScale(Vector3(0));
    // The camera looks from negative z, so 0.01 puts the track just behind the ring and keeps the
    // two from sharing a plane.
    SceneObject& track = stage.Object("RingTrack", {0, 0, 0.01f}, &holder);
    auto& trackSprite = track.AddComponent<engine::SpriteRenderer>();
    trackSprite.SetSprite(
        {nullptr, {0, 0, 1, 1}, {kRingSize, kRingSize}, engine::SpriteShape::Ring, 0.7f});
    trackSprite.SetColor(Color{0.1f, 0.12f, 0.18f, 0.45f});
    SceneObject& ring = stage.Object("Ring", {0, 0, 0}, &holder);
    auto& ringSprite = ring.AddComponent<engine::SpriteRenderer>();
    ringSprite.SetSprite(
        {nullptr, {0, 0, 1, 1}, {kRingSize, kRingSize}, engine::SpriteShape::Ring, 0.7f});
    ringSprite.SetColor(hud::palette::kCoin);
    ringSprite.SetSortingOrder(1);
    // The bar sits on the holder but is given the ring's sprite only: scaling or hiding takes the
    // track along, while the track stays a full circle behind the changing arc.
    auto& bar = holder.AddComponent<InGameRadialAbstractProgressBar>();
    bar._progressBar = &ringSprite;
    bar._currentValue = 0.75f;
    return bar;
}

// Takes the abstract bar, so that the linear bars and the ring are driven through the same four
// commands.
TestProgressBar& Driver(StageBuilder& stage, const char* name,
                        TarnGames::AbstractProgressBar& bar) {
    auto& demo = stage.Object(name).AddComponent<TestProgressBar>();
    demo._abstractProgressBar = &bar;
    return demo;
}

// Drawn, and at a size that shows.
bool LabelSeen(const InGameLinearAbstractProgressBar& bar) {
    const engine::Transform* label = bar.transform().Find("Label");
    // The lossy scale includes the parents' scales: a bar shrunk to nothing makes its label unseen
    // even though the label's own scale is untouched.
    return label && label->gameObject().activeInHierarchy() && label->lossyScale().x > 1e-3f;
}

// "shown" is just the bar's own active flag; "labelSeen" also takes in the parents and the scale,
// so the two can differ.
nlohmann::json LinearJson(const InGameLinearAbstractProgressBar& bar) {
    return {{"value", Rounded(bar.GetValue())},
            {"front", Rounded(bar._frontSlider->value())},
            {"back", Rounded(bar._backSlider->value())},
            {"backShown", bar._backSlider->gameObject().activeSelf()},
            {"shown", bar.gameObject().activeSelf()},
            {"labelSeen", LabelSeen(bar)},
            {"scale", Rounded(bar.transform().localScale().x)}};
}

void BuildProgressBarsStage(StageBuilder& stage) {
    // Offsets are negative downwards. At 120 units high, this bar spans 350 to 470 below the top,
    // and the next, from 510, clears it by 40.
    InGameLinearAbstractProgressBar& twoLayers =
        LinearBar(stage.overlay(), "TwoLayerBar", "Two layers", -350, false);
    InGameLinearAbstractProgressBar& oneLayer =
        LinearBar(stage.overlay(), "OneLayerBar", "One layer", -510, true);
    InGameRadialAbstractProgressBar& ring = RingOverCrate(stage);
    stage.camera().transform().SetPosition({0, 2.6f, -11});
    // Comes after SetPosition, because the direction is worked out from where the camera stands.
    stage.camera().transform().LookAt({0, 1.75f, 0});

    const struct {
        const char* prefix;
        TestProgressBar* demo;
    } columns[] = {{"Two", &Driver(stage, "TwoLayerDemo", twoLayers)},
                   {"One", &Driver(stage, "OneLayerDemo", oneLayer)},
                   {"Ring", &Driver(stage, "RingDemo", ring)}};
    // One row per command, one column per bar.
    const struct {
        const char* name;
        void (TestProgressBar::*command)();
    } rows[] = {{"Increment", &TestProgressBar::Increment},
                {"Decrement", &TestProgressBar::Decrement},
                {"Show", &TestProgressBar::Show},
                {"Hide", &TestProgressBar::Hide}};
    // Rows outside, bars inside: the buttons are made as "Two Increment", "One Increment", "Ring
    // Increment", "Two Decrement" and so on, twelve in all. Swapping the loops would turn the grid
    // round.
    for (const auto& row : rows)
        for (const auto& column : columns) {
            // Copied out for the lambda to hold by value: the buttons outlive this function, while
            // both tables end with it.
            TestProgressBar* demo = column.demo;
            const auto command = row.command;
            stage.CommandButton(std::string(column.prefix) + " " + row.name,
                                [demo, command] { (demo->*command)(); });
        }

    // The captured references name components in the scene, not locals, so they hold after this
    // function returns, for as long as the bars exist.
    stage.Readout([&twoLayers, &oneLayer](std::string& text) {
        char line[128];
        std::snprintf(line, sizeof line, "two layers %.2f (front %.2f, back %.2f)  one %.2f",
                      twoLayers.GetValue(), twoLayers._frontSlider->value(),
                      twoLayers._backSlider->value(), oneLayer.GetValue());
        text += line;
    });
    // The stage sets the ring's sprite but not its material, so the bar must have its material
    // before this first runs.
    stage.Readout([&ring](std::string& text) {
        char line[96];
        std::snprintf(line, sizeof line, "ring %.2f, arc left empty %.0f deg", ring.GetValue(),
                      ring._progressBarMaterial->GetFloat("_Arc2"));
        text += line;
    });
    // "rise" is the height above the bar's recorded initial position: with that at 1.4, a ring at
    // 1.9 gives 0.5.
    stage.Dump("bars", [&twoLayers, &oneLayer, &ring] {
        const engine::Transform& t = ring.transform();
        return nlohmann::json{
            {"twoLayers", LinearJson(twoLayers)},
            {"oneLayer", LinearJson(oneLayer)},
            {"ring",
             {{"value", Rounded(ring.GetValue())},
              {"arc", Rounded(ring._progressBarMaterial->GetFloat("_Arc2"))},
              {"shown", ring.gameObject().activeSelf()},
              {"scale", Rounded(t.localScale().x)},
              {"rise", Rounded(t.localPosition().y - ring._initialLocalPosition.y)}}}};
    });
}

}  // namespace

const GalleryStage& ProgressBarsStage() {
    // Made once, on the first call, and then shared; it only stores the build function's address,
    // so nothing is built here.
    static const GalleryStage stage{"progress bars", "Progress bars",
                                    "Two sliders, one slider, a ring: a column of commands each.",
                                    &BuildProgressBarsStage};
    return stage;
}

}  // namespace content::gallery
