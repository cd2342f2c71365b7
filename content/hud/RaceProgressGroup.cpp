/*
 * Builds the racers' progress rows from HudKit elements and hands their images, slider and markers
 * to the components that drive them at run time. BuildRaceProgressGroup sizes the group's box, has
 * Row build one row for each colour, then adds the group-wide components beside the rows. Row
 * index, colour index and position in the returned bars are the same number, so their order must
 * stay in step.
 */
#include "content/hud/RaceProgressGroup.h"

#include "content/hud/HudKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/BotProgressGroupValueSetter.h"
#include "ui/LevelProgressController.h"
#include "ui/ProgressColorChanger.h"
#include "ui/ProgressFirstPlaceChanger.h"
#include "ui/ProgressGroupColorChanger.h"
#include "ui/ProgressGroupFirstPlaceHandler.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using namespace hud;

namespace {

// Canvas units.
constexpr float kRowWidth = 920, kBadge = 76, kTrackWidth = 660, kTrackHeight = 40;
constexpr float kKnob = 58, kMarker = 70, kFillInset = 6;

// Nine elements a row, each needed for what it shows: the whole group is laid out every frame.
LevelProgressController& Row(SceneObject& group, int index, float y, const std::string& name) {
    // Rows hang from the group's top edge, so y is zero or negative: with a gap of 110, row 2
    // starts at -220. A gap under kMarker (70) would make rows overlap.
    SceneObject& row = Element(group, "Racer" + std::to_string(index), {0.5f, 1}, {0, y},
                               {kRowWidth, kMarker}, {0.5f, 1});
    // The name badge, coloured with the bar.
    SceneObject& badge = Element(row, "Badge", {0, 0.5f}, {kBadge / 2, 0}, {kBadge, kBadge});
    // White is only a starting colour; this image, the fill and the knob go to the colour changer
    // below.
    engine::Image& badgeImage = Paint(badge, Color::White(), kBadge / 2);
    Label(badge, "Name", name, kSmallestFontSize, Color::White());

    // The slider's fill and knob sit straight on the track: the fill inset by its size delta,
    // the knob's width its own and its height the track's plus the overhang.
    SceneObject& track =
        Element(row, "Track", {0, 0.5f}, {kBadge + 44, 0}, {kTrackWidth, kTrackHeight}, {0, 0.5f});
    // The track runs from 120 to 780 of the row's 920 units, and the place marker starts at 850.
    Paint(track, palette::kShadow, kTrackHeight / 2);
    SceneObject& fill = Stretched(track, "Fill", {0, 0}, {1, 1}, kFillInset);
    // The radius shrinks with the inset, 20 - 6 = 14, which is half the fill's height of 28, so
    // its ends stay round inside the track's.
    engine::Image& fillImage = Paint(fill, Color::White(), kTrackHeight / 2 - kFillInset);
    SceneObject& knob = Stretched(track, "Knob");
    // On vertically stretched anchors the delta adds to the track's height: 40 + 18 = 58, matching
    // the width, so a radius of 29 gives a disc.
    knob.GetComponent<engine::RectTransform>()->SetSizeDelta({kKnob, kKnob - kTrackHeight});
    engine::Image& knobImage = Paint(knob, Color::White(), kKnob / 2);

    auto& slider = track.AddComponent<engine::Slider>();
    // The bar only displays progress; players must not drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(knob.GetComponent<engine::RectTransform>());
    slider.SetValue(0);
    auto& bar = row.AddComponent<LevelProgressController>();
    bar._levelSlider = &slider;

    auto& colour = row.AddComponent<ProgressColorChanger>();
    colour._progressFillImage = &fillImage;
    colour._progressPositionIndicator = &knobImage;
    colour._progressPositionSecondaryIndicator = &badgeImage;

    // The place marker past the track's end: a gold "1" for the leader, a grey dot otherwise.
    SceneObject& first =
        Element(row, "FirstPlace", {1, 0.5f}, {-kMarker / 2, 0}, {kMarker, kMarker});
    Paint(first, palette::kCoin, kMarker / 2);
    Label(first, "One", "1", 44, palette::kInk);
    // Centred on the same point as the gold marker, so swapping the two does not shift the place.
    SceneObject& other = Element(row, "OtherPlace", {1, 0.5f}, {-kMarker / 2, 0},
                                 {kMarker * 0.36f, kMarker * 0.36f});
    Paint(other, Color{1, 1, 1, 0.45f}, kMarker * 0.18f);
    auto& place = row.AddComponent<ProgressFirstPlaceChanger>();
    place._firstPlaceIndicator = &first;
    place._otherPlaceIndicator = &other;
    return bar;
}

}  // namespace

RaceGroupRefs BuildRaceProgressGroup(SceneObject& parent, Vector2 position,
                                     std::span<const Color> colors,
                                     std::span<const std::string> names, float rowGap) {
    RaceGroupRefs refs;
    const float height = rowGap * static_cast<float>(colors.size());
    SceneObject& group =
        Element(parent, "RaceProgressGroup", {0.5f, 1}, position, {kRowWidth, height}, {0.5f, 1});
    refs.group = &group;
    // Missing names leave a blank badge, and surplus names are ignored.
    for (size_t i = 0; i < colors.size(); ++i)
        refs.bars.push_back(&Row(group, static_cast<int>(i), -rowGap * static_cast<float>(i),
                                 i < names.size() ? names[i] : std::string()));
    auto& colours = group.AddComponent<ProgressGroupColorChanger>();
    // Copied, so the caller's span need not outlive this call.
    colours._colors.assign(colors.begin(), colors.end());
    refs.firstPlace = &group.AddComponent<ProgressGroupFirstPlaceHandler>();
    group.AddComponent<BotProgressGroupValueSetter>();
    return refs;
}

}  // namespace content
