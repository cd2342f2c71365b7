// A headless run draws nothing per frame, yet a screenshot of it shows the scene: the capture
// redraws the last frame into an off-screen framebuffer.
#include "engine/platform/SdlOffscreenCapture.h"

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/Harness.h"
#include "tests/support/WindowRequirement.h"

namespace engine {
namespace {

// A green box filling the middle of a black view, stepped a few headless frames.
void PlaceGreenBox(testing::Harness& harness) {
    Scene& scene = harness.scene();
    scene.GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
        view.camera = LookAtCamera({0, 0, -10}, {0, 0, 0}, 40, static_cast<float>(w) / h);
        view.background = Color::Black();
        return true;
    });
    SceneObject& box = scene.CreateObject("Box");
    box.AddComponent<MeshRenderer>(
        MeshBuilder().Box({2, 2, 2}).Build(),
        std::make_shared<Material>("Green", Color(0.2f, 0.9f, 0.3f), ShaderKind::Unlit));
    harness.Step(3);
}

TEST(OffscreenCaptureTest, HeadlessFrameIsDrawnOnDemandAtTheRequestedSize) {
    testing::Harness harness;
    PlaceGreenBox(harness);
    ASSERT_EQ(RenderSystem::backend(), nullptr) << "headless frames draw nothing";

    SdlOffscreenCapture capture;
    PixelImage image;
    std::string error;
    if (!capture.Capture(270, 480, image, error)) GS_NEED_WINDOW(error);
    EXPECT_EQ(RenderSystem::backend(), nullptr) << "the capture leaves no backend behind";
    ASSERT_EQ(image.width, 270);
    ASSERT_EQ(image.height, 480);
    const Color32 centre = image.At(135, 240), corner = image.At(1, 1);
    EXPECT_NEAR(centre.g, 230, 3);
    EXPECT_NEAR(centre.r, 51, 3);
    EXPECT_EQ(corner.g, 0);
}

// The box's GL names came from the first capture's context, gone with it; the second context
// may hand out the same numbers for its own objects, and the box must not draw with them.
TEST(OffscreenCaptureTest, AMeshDrawnInAContextThatIsGoneIsUploadedAgainInTheNext) {
    testing::Harness harness;
    PlaceGreenBox(harness);
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context == 0 ? "first context" : "second context");
        SdlOffscreenCapture capture;
        PixelImage image;
        std::string error;
        if (!capture.Capture(270, 480, image, error)) GS_NEED_WINDOW(error);
        const Color32 centre = image.At(135, 240);
        EXPECT_NEAR(centre.g, 230, 3);
        EXPECT_NEAR(centre.r, 51, 3);
    }
}

}  // namespace
}  // namespace engine
