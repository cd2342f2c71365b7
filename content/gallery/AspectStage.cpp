// The "aspect" stage: a scene framed for the 1080 x 1920 portrait screen, and a camera that
// CameraAspectRatioScaler moves along its view to keep the frame's width on screen as the
// window changes shape: back on a narrower window, in on a wider one.
#include <cmath>
#include <cstdio>
#include <memory>

#include "content/gallery/DumpValues.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageProps.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "kit/camera/CameraAspectRatioScaler.h"

namespace content::gallery {

using namespace ::kit;
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The camera looks along +z from kDistance in front of the frame, with a vertical field of
// view of kFov: on the reference screen the frame's width just fills the view.
constexpr float kDistance = 12, kFov = 30, kEyeHeight = 1.6f;
constexpr float kReferenceAspect = 1080.0f / 1920.0f;

// The designed width: the view's width on the reference screen at the frame, less a margin.
float DesignedWidth() {
    return 0.92f * 2 * kDistance * std::tan(glm::radians(kFov / 2)) * kReferenceAspect;
}

void BuildFrame(StageBuilder& stage) {
    // From the ground to below the readouts.
    const float width = DesignedWidth(), bottom = 0.04f, top = 3.5f;
    SceneObject& frame = stage.Object("Frame");
    const Color edge = Color::Hex(0xFFC93C);
    const float bar = 0.08f, x = width / 2 - bar / 2;
    const Vector3 corners[] = {{-x, bottom, 0}, {x, bottom, 0}, {x, top, 0}, {-x, top, 0}};
    for (int i = 0; i < 4; ++i)
        PlaceSegment(Segment(frame, "Edge", bar, edge), corners[i], corners[(i + 1) % 4]);
    // What the frame holds: the ground, a figure in the middle, a post at each side.
    Block(stage.world(), "Ground", {40, 1, 40}, Color::Hex(0x7DBF5A), {0, -0.5f, 10});
    Figure(stage.world(), "Figure", Color::Hex(0xFF7F2A), {0, kFigureHeight / 2, 0})
        .transform()
        .SetLocalEulerAngles({0, 180, 0});
    for (float side : {-1.0f, 1.0f})
        Block(stage.world(), "Post", {0.3f, 2.6f, 0.3f}, Color::Hex(0xEE5253),
              {side * (width / 2 - 0.45f), 1.3f, 0});
}

void BuildAspectStage(StageBuilder& stage) {
    BuildFrame(stage);
    engine::Camera& camera = stage.camera();
    camera.SetFieldOfView(kFov);
    camera.transform().SetPosition({0, kEyeHeight, -kDistance});
    camera.transform().LookAt({0, kEyeHeight, 0});
    auto& scaler = camera.gameObject().AddComponent<CameraAspectRatioScaler>();
    scaler._referenceResolution = {1080, 1920};
    // k of the view's width made up by moving along the view: at distance kDistance * (1 - k)
    // the frame's width fills the view at any shape.
    scaler._zoomFactor = {0, 0, kDistance};
    scaler._alwaysUpdate = true;

    CameraAspectRatioScaler* s = &scaler;
    stage.Readout([s](std::string& text) {
        char line[112];
        std::snprintf(line, sizeof line, "window %d x %d (%.2f); k %+.3f; camera %.2f m back",
                      engine::Screen::width(), engine::Screen::height(), s->_camera->aspect(),
                      s->AspectCorrection(), -s->transform().position().z);
        text += line;
    });
    stage.Readout(
        [](std::string& text) { text += "Resize the window: the frame keeps its width."; });
    stage.Dump("aspect", [s] {
        return nlohmann::json{{"screen", {engine::Screen::width(), engine::Screen::height()}},
                              {"k", Rounded(s->AspectCorrection())},
                              {"camera", ToJson(s->transform().position())}};
    });
}

}  // namespace

const GalleryStage& AspectStage() {
    static const GalleryStage stage{"aspect", "Aspect",
                                    "A view framed for 9:16 that keeps its width on any window.",
                                    &BuildAspectStage};
    return stage;
}

}  // namespace content::gallery
