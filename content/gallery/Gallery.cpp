#include "content/gallery/Gallery.h"

#include "content/gallery/GalleryLayout.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/GalleryWidgets.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageList.h"
#include "content/hud/HudKit.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gallery {

using engine::SceneObject;
using nlohmann::json;
using namespace hud;

namespace {

// The stage's own camera: tagged as the main one, so that every kit part that takes "the main
// camera" finds it while the list's camera is put away. It hangs under a rig at the origin, so
// that a shake (which sets the camera's local pose outright) can ride on a placed rig.
engine::Camera& StageCamera(SceneObject& world) {
    SceneObject& rig = world.scene().CreateObject("CameraRig", &world.transform());
    SceneObject& o = world.scene().CreateObject("Main Camera", &rig.transform());
    o.SetTag("MainCamera");
    o.transform().SetPosition({0, 6, -10});
    o.transform().LookAt({0, 0, 0});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50);
    camera.SetBackgroundColor(layout::kSky);
    return camera;
}

// The bar over every stage: the back button, the title and the caption.
void TopBar(SceneObject& panel, const GalleryStage& stage, Gallery& gallery) {
    SceneObject& bar = Stretched(panel, "TopBar", {0, 1}, {1, 1});
    auto* rect = bar.GetComponent<engine::RectTransform>();
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, layout::kTopBarHeight});
    Paint(bar, palette::kShadow);
    engine::Button& back =
        LabelledButton(bar, "Back", "Back", {0, 1}, {150, -80}, {240, 110}, palette::kInk, 46);
    back.onClick.Add(&gallery, &Gallery::ShowList);
    SceneObject& title = Element(bar, "StageTitle", {0.5f, 1}, {60, -80}, {640, 100});
    Label(title, "TitleText", stage.title, 60, engine::Color::White());
    SceneObject& caption = Element(bar, "StageCaption", {0.5f, 1}, {0, -172}, {1020, 70});
    Label(caption, "CaptionText", stage.caption, 34, engine::Color{1, 1, 1, 0.9f},
          engine::TextAnchor::MiddleCenter, false)
        .SetWrap(true);
}

}  // namespace

void Gallery::Open(const GalleryStage& stage) {
    Close();
    if (_list) _list->SetActive(false);
    if (_listCamera) _listCamera->SetActive(false);
    open_ = &stage;
    // One build, so that the stage's parts wake together, each finding the others in place.
    scene().Build(std::string("Stage:") + stage.name, [&](SceneObject& world) {
        world_ = &world;
        SceneObject& panel = Stretched(gameObject(), "StagePanel");
        panel_ = &panel;
        // Drawn first: the bars and buttons come over what the stage draws.
        overlay_ = &Stretched(panel, "Overlay");
        TopBar(panel, stage, *this);
        foreground_ = &Stretched(panel, "Foreground");
        StageBuilder builder(*this, world, panel, StageCamera(world));
        stage.build(builder);
        // Drawn last: over the command buttons the build added.
        foreground_->transform().SetAsLastSibling();
    });
}

void Gallery::ShowList() {
    Close();
    if (_listCamera) _listCamera->SetActive(true);
    if (_list) _list->SetActive(true);
}

void Gallery::Close() {
    // The sections read the stage's parts: they go first.
    sections_.clear();
    commands_.clear();
    readouts_ = 0;
    open_ = nullptr;
    overlay_ = nullptr;
    foreground_ = nullptr;
    for (engine::Ref<SceneObject>* part : {&world_, &panel_}) {
        if (SceneObject* o = part->get()) {
            o->SetActive(false);  // out of sight and out of the main-camera lookup at once
            scene().Destroy(*o);
        }
        *part = nullptr;
    }
}

void Gallery::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (open_)
        ShowList();
    else if (onQuit)
        onQuit();
}

json Gallery::Dump() const {
    json stages = json::array();
    for (const GalleryStage* stage : GalleryStages()) stages.push_back(stage->name);
    json out = {{"stage", open_ ? json(open_->name) : json(nullptr)}, {"stages", stages}};
    for (const Section& section : sections_) out[section.key] = section.read();
    return out;
}

}  // namespace content::gallery
