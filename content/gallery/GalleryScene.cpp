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

// The list: a title, a line, and one button per stage, in one column (two past seven stages).
SceneObject& BuildList(SceneObject& canvas, Gallery& gallery) {
    SceneObject& list = Stretched(canvas, "StageList");
    SceneObject& title = Element(list, "GalleryTitle", {0.5f, 1}, {0, -170}, {1000, 140});
    Label(title, "GalleryTitleText", "Kit gallery", 96, engine::Color::White());
    SceneObject& line = Element(list, "GalleryLine", {0.5f, 1}, {0, -270}, {1000, 70});
    Label(line, "GalleryLineText", "Camera, input and motion components at work", 40,
          engine::Color{1, 1, 1, 0.75f}, engine::TextAnchor::MiddleCenter, false);

    const auto stages = GalleryStages();
    const int columns = stages.size() > 7 ? 2 : 1;
    const Vector2 size = columns == 1 ? Vector2{820, 150} : Vector2{480, 150};
    for (size_t i = 0; i < stages.size(); ++i) {
        const GalleryStage* stage = stages[i];
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const float x = columns == 1 ? 0 : (static_cast<float>(column) - 0.5f) * (size.x + 30);
        const Vector2 at{x, -440 - static_cast<float>(row) * (size.y + 40)};
        engine::Button& button = LabelledButton(list, stage->name, stage->title, {0.5f, 1}, at,
                                                size, layout::kStageButton, 54);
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
        gallery->_list = &BuildList(root, *gallery);
    });
    if (stage) gallery->Open(*stage);
    return *gallery;
}

}  // namespace content::gallery
