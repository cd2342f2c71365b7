// The "radar" stage: a target circling a player wider than the view, and the radar's indicator
// on the border of the inner 90 % of the screen (drawn faintly), turned towards the target
// whenever it is out of sight. The indicator lies over the command buttons, which cover the
// bottom of that border. The radar also switches an extra progress bar for a tutorial
// (SetProgressBarForTutorialEnabled): the "Tutorial bar" button, under its own caption.
#include <cstdio>
#include <memory>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "content/hud/HudKit.h"
#include "content/hud/RadarIndicator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/motion/Rotator.h"
#include "ui/RadarManager.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Sets up a floor, a player at the origin and a ball on a turning pivot, then links the radar to
// both figures. The Rotator moves the ball, the RadarManager drives the indicator from it, and the
// readout and dump only sample the result. The radar's pointers are filled in after
// BuildRadarIndicator has returned it, and the callbacks keep references to scene components that
// must outlive them.
constexpr float kOrbitRadius = 7;  // metres: off screen at the sides, seen in front
// At a speed factor of 1 a full circle takes 360 / 40 = 9 seconds.
constexpr float kOrbitDegreesPerSecond = 40;
constexpr float kBorderLine = 4;  // canvas units

// The box the indicator runs along: 5 % in from every edge of the screen.
void Border(SceneObject& overlay) {
    // These lines are only drawn; the radar is not given the two values, so a change to its own
    // margin has to be repeated here by hand.
    const float lo = 0.05f, hi = 0.95f;
    const struct {
        const char* name;
        Vector2 min, max, size;
    } sides[] = {{"BorderBottom", {lo, lo}, {hi, lo}, {0, kBorderLine}},
                 {"BorderTop", {lo, hi}, {hi, hi}, {0, kBorderLine}},
                 {"BorderLeft", {lo, lo}, {lo, hi}, {kBorderLine, 0}},
                 {"BorderRight", {hi, lo}, {hi, hi}, {kBorderLine, 0}}};
    for (const auto& side : sides) {
        SceneObject& line = hud::Stretched(overlay, side.name, side.min, side.max);
        // Each side's anchors coincide on one axis, so the size delta alone gives the thickness
        // there. BorderBottom spans 0.05 to 0.95 in x with a delta of 0, and has no height but the
        // 4 units added here.
        line.GetComponent<engine::RectTransform>()->SetSizeDelta(side.size);
        hud::Paint(line, Color{1, 1, 1, 0.55f});
    }
}

// The radar's extra bar for the tutorial, switched by its own command, with a caption that says
// what it is.
SceneObject& TutorialBar(SceneObject& overlay) {
    SceneObject& bar =
        hud::Element(overlay, "TutorialBar", {0.5f, 1}, {0, -460}, {420, 36}, {0.5f, 1});
    hud::Paint(bar, hud::palette::kShadow, 18);
    SceneObject& caption =
        hud::Element(bar, "TutorialBarCaption", {0.5f, 1}, {0, 52}, {900, 48}, {0.5f, 1});
    hud::Label(caption, "Text", "the radar's progress bar for a tutorial", 34, hud::palette::kInk);
    SceneObject& fill = hud::Stretched(bar, "TutorialBarFill", {0, 0}, {0.6f, 1}, 6);
    hud::Paint(fill, hud::palette::kTools, 12);
    bar.SetActive(false);
    return bar;
}

// Whether the indicator comes after the button in its canvas's drawing order, so that it lies
// over the button where the two meet; false while the indicator is hidden.
bool DrawnOver(const RadarManager& radar, const engine::Button& button) {
    const engine::Canvas* canvas = button.GetComponentInParent<engine::Canvas>();
    if (!canvas || radar._images.empty() || !radar._images[0]) return false;
    const engine::SceneObject* indicator = &radar._images[0]->gameObject();
    bool buttonDrawn = false;
    for (const engine::CanvasDrawItem& item : canvas->items()) {
        if (item.object && item.object->transform().IsChildOf(button.transform()))
            buttonDrawn = true;
        if (item.object == indicator) return buttonDrawn;
    }
    return false;
}

void BuildRadarStage(StageBuilder& stage) {
    SceneObject& ground = stage.Object("Ground");
    Block(ground, "Floor", {40, 1, 40}, Color::Hex(0x7DBF5A), {0, -0.5f, 0});
    SceneObject& player = Figure(stage.world(), "Player", Color::Hex(0x2E86DE), {0, 0, 0});

    SceneObject& pivot = stage.Object("Orbit");
    auto& orbit = pivot.AddComponent<Rotator>();
    orbit._rotationAnglePerSecond = kOrbitDegreesPerSecond;
    orbit.speedFactor = 1;
    static const engine::MeshPtr ball = engine::MeshBuilder().Sphere(0.6f, 24, 14).Build();
    SceneObject& target =
        Solid(pivot, "Target", ball, Lit("Target", Color::Hex(0xEE5253)), {kOrbitRadius, 0.6f, 0});

    stage.camera().transform().SetPosition({0, 13, -8});
    stage.camera().transform().LookAt({0, 0, 0});

    Border(stage.overlay());
    SceneObject& tutorialBar = TutorialBar(stage.overlay());
    RadarManager& radar = BuildRadarIndicator(stage.foreground());
    radar._target = &target;
    radar._player = &player;
    radar._progressBarObject = &tutorialBar;

    // The button says what a press does: "Resume" while the target stands.
    auto pauseLabel = std::make_shared<engine::Text*>(nullptr);
    engine::Button& pause = stage.CommandButton("Pause", [&orbit, pauseLabel] {
        const bool pausing = orbit.speedFactor != 0;
        orbit.speedFactor = pausing ? 0 : 1;
        if (*pauseLabel) (*pauseLabel)->SetText(pausing ? "<b>Resume</b>" : "<b>Pause</b>");
    });
    *pauseLabel = pause.GetComponentInChildren<engine::Text>();
    stage.CommandButton("Tutorial bar", [&radar, &tutorialBar] {
        radar.SetProgressBarForTutorialEnabled(!tutorialBar.activeSelf());
    });

    const auto shown = [&radar] { return !radar._images.empty() && radar._images[0]->enabled(); };
    stage.Readout([&radar, shown](std::string& text) {
        if (!shown()) {
            text += "target on screen: indicator hidden";
            return;
        }
        const Vector3 at = radar._radarParent->transform().position();
        char line[96];
        std::snprintf(line, sizeof line, "indicator at %.0f, %.0f px, turned %.0f deg", at.x, at.y,
                      radar._radarParent->transform().eulerAngles().z);
        text += line;
    });
    stage.Readout([&tutorialBar](std::string& text) {
        text += tutorialBar.activeSelf()
                    ? "Tutorial bar: the radar's extra bar for a tutorial, shown"
                    : "Tutorial bar: shows the radar's extra bar for a tutorial";
    });
    stage.Dump("radar", [&radar, &player, shown, &pause, pauseLabel, &tutorialBar] {
        const engine::Transform& indicator = radar._radarParent->transform();
        const Vector3 at = indicator.position();
        const Vector3 playerScreen =
            radar._mainCamera ? radar._mainCamera->WorldToScreenPoint(player.transform().position())
                              : Vector3(0);
        return nlohmann::json{{"shown", shown()},
                              {"position", ToJson(Vector2(at.x, at.y))},
                              {"angle", Rounded(indicator.eulerAngles().z)},
                              {"fill", Rounded(radar._progress->fillAmount())},
                              {"overCommands", DrawnOver(radar, pause)},
                              {"pauseLabel", *pauseLabel ? (*pauseLabel)->plainText() : ""},
                              {"tutorialBar", tutorialBar.activeSelf()},
                              {"player", ToJson(Vector2(playerScreen.x, playerScreen.y))}};
    });
}

}  // namespace

const GalleryStage& RadarStage() {
    static const GalleryStage stage{"radar", "Radar",
                                    "The target circles out of sight: the arrow points at it.",
                                    &BuildRadarStage};
    return stage;
}

}  // namespace content::gallery
