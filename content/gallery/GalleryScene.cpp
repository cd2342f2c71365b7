/*
 * Sets up the light, the list's camera and the interface canvas, then fills the canvas with a
 * panel of stage buttons laid out to fit the reference height. A tap on a button hands its stage
 * to Gallery::Open, which hides the list and its camera. The gallery therefore has to hold
 * references to both before a stage is opened, whether by a tap or by the caller's choice of a
 * first stage.
 */
#include "content/gallery/GalleryScene.h"

#include <algorithm>

#include "content/gallery/Gallery.h"
#include "content/gallery/GalleryLayout.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/GalleryWidgets.h"
#include "content/gallery/StageList.h"
#include "content/hud/HudKit.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gallery {
namespace {

using engine::SceneObject;
using engine::Vector2;
using namespace hud;

// The list: a title, a line, and one button per stage.
constexpr float kListTop = -360;      // canvas units from the top: under the line
// 360 above the buttons and 1500 for them make 1860, which leaves 60 of the 1920 reference height
// at the bottom.
constexpr float kListRoom = 1500;     // down to the bottom margin
// This cap holds up to seven stages, as 1500 / 210 is just over 7; with eight the pitch drops to
// 187.5.
constexpr float kLongestPitch = 210;  // a button and its gap, with few stages
constexpr float kListGap = 30;
constexpr int kOneColumnAtMost = 12;
SceneObject& BuildList(SceneObject& canvas, Gallery& gallery) {
    SceneObject& list = Stretched(canvas, "StageList");
    SceneObject& title = Element(list, "GalleryTitle", {0.5f, 1}, {0, -170}, {1000, 140});
    Label(title, "GalleryTitleText", "Kit gallery", 96, engine::Color::White());
    SceneObject& line = Element(list, "GalleryLine", {0.5f, 1}, {0, -270}, {1000, 70});
    Label(line, "GalleryLineText", "The kit's components at work: pick a stage", 40,
          engine::Color{1, 1, 1, 0.75f}, engine::TextAnchor::MiddleCenter, false);

    // One column of buttons, as tall as the room under the title allows; past a dozen stages
    // two columns of titles alone.
    const auto stages = GalleryStages();
    const int count = static_cast<int>(stages.size());
    // Rows round up, so an odd last stage still gets one: 13 stages make two columns and (13 + 1)
    // / 2 = 7 rows.
    const int columns = count > kOneColumnAtMost ? 2 : 1, rows = (count + columns - 1) / columns;
    const float pitch = std::min(kLongestPitch, kListRoom / static_cast<float>(rows));
    const Vector2 size{columns == 1 ? 900.0f : 490.0f, pitch - kListGap};
    for (int i = 0; i < count; ++i) {
        const GalleryStage* stage = stages[i];
        const int column = i % columns, row = i / columns;
        // Two columns of 490 with a gap of 30 sit at -260 and 260, so their outer edges reach 505
        // of the 540 on either side of the middle.
        const float x = columns == 1 ? 0 : (static_cast<float>(column) - 0.5f) * (size.x + 30);
        // Positions are button centres measured down from the top edge, hence the half height: the
        // first row's upper edge lands exactly on kListTop.
        const Vector2 at{x, kListTop - size.y / 2 - static_cast<float>(row) * pitch};
        engine::Button& button =
            LabelledButton(list, stage->name, "", {0.5f, 1}, at, size, layout::kStageButton);
        // The title over the stage's caption.
        SceneObject& face = ButtonFace(button);
        const bool captioned = columns == 1;
        SceneObject& title = Element(face, "StageName", {0.5f, 0.5f},
                                     {0, captioned ? size.y * 0.16f : 0}, {size.x, size.y * 0.45f});
        Label(title, "StageNameText", stage->title, std::min(54.0f, size.y * 0.34f),
              engine::Color::White());
        if (captioned) {
            SceneObject& caption = Element(face, "StageLine", {0.5f, 0.5f}, {0, -size.y * 0.22f},
                                           {size.x - 40, size.y * 0.3f});
            Label(caption, "StageLineText", stage->caption, std::min(30.0f, size.y * 0.2f),
                  engine::Color{1, 1, 1, 0.85f}, engine::TextAnchor::MiddleCenter, false);
        }
        // The handler copies the stage pointer because it runs long after this loop; the stage
        // description must stay at the same address.
        button.onClick.Add([&gallery, stage] { gallery.Open(*stage); }, &button);
    }
    return list;
}

}  // namespace

Gallery& BuildGallery(engine::Scene& scene, const GalleryStage* stage, std::function<void()> quit) {
    engine::DirectionalLight& light = scene.GetSystem<engine::RenderSystem>().light();
    light.direction = glm::normalize(engine::Vector3(-0.45f, -1.0f, 0.55f));
    light.color = {1.0f, 0.97f, 0.9f, 1};
    light.intensity = 0.9f;
    light.ambient = {0.44f, 0.46f, 0.52f, 1};

    Gallery* gallery = nullptr;
    // The list's camera is a root of its own, apart from the canvas, so that it can be switched
    // off while the canvas goes on showing a stage's panel.
    SceneObject& listCamera = scene.Build("GalleryCamera", [](SceneObject& root) {
        root.SetTag("MainCamera");
        root.AddComponent<engine::Camera>().SetBackgroundColor(layout::kListBackground);
    });
    scene.Build("Gallery", [&](SceneObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetReferenceResolution({1080, 1920});
        canvas.SetScaleMode(engine::CanvasScaleMode::Expand);
        // The interface is drawn over whichever camera is the main one: the list's or a stage's.
        root.AddComponent<engine::CanvasRenderer>();
        gallery = &root.AddComponent<Gallery>();
        gallery->onQuit = std::move(quit);
        gallery->_listCamera = &listCamera;
        // The list comes after the gallery component, because its buttons capture a reference to
        // it.
        gallery->_list = &BuildList(root, *gallery);
    });
    // Open hides the list and its camera and starts a build of its own, so it waits until both
    // references are set and the canvas is complete.
    if (stage) gallery->Open(*stage);
    return *gallery;
}

}  // namespace content::gallery
