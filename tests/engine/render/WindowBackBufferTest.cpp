// Whether the swap keeps the back buffer is found out from the frames the game shows: nothing is
// presented before the first frame, a frame of one colour decides nothing, and the first frame
// with content decides what the back buffer then truly holds. Needs a display (Xvfb).
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/PixelDifferences.h"
#include "tests/engine/render/TestWindow.h"

namespace engine {
namespace {

using testing::kHeight;
using testing::kWidth;

class WindowBackBufferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GS_OPEN_TEST_WINDOW(platform_, kWidth, kHeight);
        scene_ = std::make_unique<Scene>();
        scene_->GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
            view.camera = LookAtCamera({0, 4, -6}, {0, 0, 0}, 44, static_cast<float>(w) / h);
            view.background = Color::Hex(0x8FD3F4);
            return true;
        });
        app_ = std::make_unique<Application>(*platform_, *scene_);
    }
    void TearDown() override {
        app_.reset();
        scene_.reset();
        platform_.reset();
    }

    void AddBox() {
        SceneObject& box = scene_->CreateObject("Box");
        box.AddComponent<MeshRenderer>(MeshBuilder().Box({2, 2, 2}).Build(),
                                       std::make_shared<Material>("Red", Color::Hex(0xD04040)));
    }

    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Application> app_;
};

TEST_F(WindowBackBufferTest, TheFirstFrameWithContentFindsOutWhatTheSwapLeavesInTheBackBuffer) {
    GlRenderer& gl = platform_->renderer();
    EXPECT_EQ(gl.frameNumber(), 0u) << "no frame of its own is drawn before the game's";
    EXPECT_FALSE(gl.backBufferKept()) << "whole frames until it is known";
    // Only the background: one colour, which any buffer cleared alike might hold too.
    app_->RunFrames(1);
    EXPECT_EQ(gl.frameNumber(), 1u);
    EXPECT_FALSE(platform_->backBufferProbed());
    EXPECT_FALSE(gl.backBufferKept());

    AddBox();
    app_->RunFrames(1);
    ASSERT_TRUE(platform_->backBufferProbed());
    // The back buffer just after the present, against the same frame drawn again.
    glReadBuffer(GL_BACK);
    const PixelImage afterSwap = gl.ReadPixels();
    ASSERT_TRUE(RenderSystem::RedrawLast());
    const PixelImage frame = gl.ReadPixels();
    EXPECT_EQ(PixelDifferences(afterSwap, frame) == 0, gl.backBufferKept());
}

}  // namespace
}  // namespace engine
