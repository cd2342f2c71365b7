// Draws real frames through the SDL window and the GL backend and reads the pixels back. Needs a
// display (run under Xvfb on a machine without one); skipped when the window cannot open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/TestLabel.h"
#include "tests/engine/render/TestWindow.h"

namespace engine {
namespace {

using testing::kHeight;
using testing::kWidth;
const Color kBackground = Color::Hex(0x203040);

class WindowFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Font::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
        GS_OPEN_TEST_WINDOW(platform_, kWidth, kHeight);
        scene_ = std::make_unique<Scene>();
        scene_->GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
            view.camera = LookAtCamera({0, 0, -10}, {0, 0, 0}, 40, static_cast<float>(w) / h);
            view.background = kBackground;
            return true;
        });
    }
    void TearDown() override {
        scene_.reset();
        platform_.reset();
    }
    PixelImage RunAndCapture(int frames) {
        Application app(*platform_, *scene_);
        app.RunFrames(static_cast<uint64_t>(frames));
        // Tests run as parallel processes: each writes its own file.
        const auto file =
            std::filesystem::temp_directory_path() /
            ("gs-window-frame-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        std::string error;
        EXPECT_TRUE(platform_->SaveScreenshot(file.string(), error)) << error;
        std::filesystem::remove(file);
        return platform_->renderer().ReadPixels();
    }
    static bool Near(Color32 c, Color expected, int tolerance = 4) {
        return std::abs(c.r - expected.r * 255) <= tolerance &&
               std::abs(c.g - expected.g * 255) <= tolerance &&
               std::abs(c.b - expected.b * 255) <= tolerance;
    }

    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Scene> scene_;
};

TEST_F(WindowFrameTest, MeshColourWhereItStandsTextWhereTheLabelIsBackgroundElsewhere) {
    SceneObject& box = scene_->CreateObject("Box");
    auto red = std::make_shared<Material>("Red", Color(0.9f, 0.1f, 0.1f), ShaderKind::Unlit);
    box.AddComponent<MeshRenderer>(MeshBuilder().Box({2, 2, 2}).Build(), red);
    // A white label in screen pixels over the lower part of the screen.
    TestLabel& label = scene_->CreateObject("Label").AddComponent<TestLabel>(
        "HELLO", Rect{120, 100, 300, 80}, 64.0f);

    const PixelImage image = RunAndCapture(2);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // The box stands at the centre of the view (image rows count from the top).
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), red->color()));
    // The corners show the background.
    EXPECT_TRUE(Near(image.At(2, 2), kBackground));
    EXPECT_TRUE(Near(image.At(kWidth - 3, kHeight - 3), kBackground));
    // White glyph pixels inside the label's box, none just outside it.
    int white = 0, whiteOutside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color32 c = image.At(x, y);
            if (c.r < 240 || c.g < 240 || c.b < 240) continue;
            const Vector2 screen{x + 0.5f, kHeight - y - 0.5f};  // back to bottom-left origin
            (label.box.Contains(screen) ? white : whiteOutside) += 1;
        }
    EXPECT_GT(white, 500);
    EXPECT_EQ(whiteOutside, 0);
}

TEST_F(WindowFrameTest, RepaintingASharedMaterialRecoloursEveryRendererButAnInstanceStaysApart) {
    auto ground = std::make_shared<Material>("Ground", Color(0.1f, 0.8f, 0.1f), ShaderKind::Unlit);
    MeshPtr quad = MeshBuilder().Quad(1, 1).Build();
    MeshRenderer* renderers[3];
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = scene_->CreateObject("Tile");
        tile.transform().SetPosition({(i - 1) * 1.2f, 0, 0});
        renderers[i] = &tile.AddComponent<MeshRenderer>(quad, ground);
    }
    renderers[2]->material();  // its own copy from here on
    ground->SetColor(Color(0.1f, 0.1f, 0.9f));

    const PixelImage image = RunAndCapture(1);
    // Left, middle and right tile centres along the middle row.
    const int y = kHeight / 2;
    const auto column = [](float worldX) {
        return static_cast<int>(kWidth / 2 +
                                worldX / (10 * std::tan(math::kDeg2Rad * 20)) * (kHeight / 2.0f));
    };
    EXPECT_TRUE(Near(image.At(column(-1.2f), y), ground->color()));
    EXPECT_TRUE(Near(image.At(column(0), y), ground->color()));
    EXPECT_TRUE(Near(image.At(column(1.2f), y), Color(0.1f, 0.8f, 0.1f)));
}

TEST_F(WindowFrameTest, TransparentSpriteBlendsOverTheOpaqueMeshBehindIt) {
    SceneObject& back = scene_->CreateObject("Back");
    back.transform().SetPosition({0, 0, 2});
    back.AddComponent<MeshRenderer>(
        MeshBuilder().Quad(4, 4).Build(),
        std::make_shared<Material>("White", Color::White(), ShaderKind::Unlit));
    SceneObject& front = scene_->CreateObject("Front");
    auto& sprite = front.AddComponent<SpriteRenderer>();
    sprite.SetSprite({nullptr, {0, 0, 1, 1}, {2, 2}, SpriteShape::None});
    sprite.SetColor(Color(0, 0, 0, 0.5f));

    const PixelImage image = RunAndCapture(1);
    const Color32 c = image.At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_NEAR(c.g, 128, 3);
}

// A progress ring holding fraction f leaves (1 - f) x 360 degrees empty, clockwise from the top
// as seen on screen; what is drawn is the rest of the ring.
TEST_F(WindowFrameTest, ARingSpriteDrawsTheArcItsArc2FloatLeavesAndNothingOfTheRest) {
    const Color kRing(0.95f, 0.3f, 0.1f);
    SceneObject& o = scene_->CreateObject("Ring");
    auto& ring = o.AddComponent<SpriteRenderer>();
    ring.SetSprite({nullptr, {0, 0, 1, 1}, {4, 4}, SpriteShape::Ring, 0.7f});
    ring.SetColor(kRing);
    // World units to pixels at the ring's depth (10 in front of a 40 degree view).
    const float pixelsPerUnit = (kHeight / 2.0f) / (10 * std::tan(math::kDeg2Rad * 20));
    const float midRadius = 0.85f * 2 * pixelsPerUnit;  // halfway across the band
    constexpr int kSamples = 36;
    for (const float fraction : {1.0f, 0.75f, 0.5f, 0.3f, 0.25f, 0.0f}) {
        SCOPED_TRACE(fraction);
        const float emptyDegrees = (1 - fraction) * 360;
        ring.material().SetFloat("_Arc2", emptyDegrees);
        const PixelImage image = RunAndCapture(1);
        int drawn = 0;
        for (int i = 0; i < kSamples; ++i) {
            const float degrees = (i + 0.5f) * 360.0f / kSamples;  // clockwise from the top
            const float x = kWidth / 2.0f + midRadius * std::sin(math::kDeg2Rad * degrees);
            const float y = kHeight / 2.0f + midRadius * std::cos(math::kDeg2Rad * degrees);
            const Color32 c = image.At(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
            const bool shown = Near(c, kRing);
            EXPECT_TRUE(shown || Near(c, kBackground)) << degrees;
            EXPECT_EQ(shown, degrees > emptyDegrees) << degrees << " degrees from the top";
            drawn += shown;
        }
        EXPECT_NEAR(drawn, fraction * kSamples, 0.5f);
        EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), kBackground)) << "the hole";
    }
}

TEST_F(WindowFrameTest, WithoutACameraSourceTheMainCameraGivesTheViewAndBackground) {
    scene_->GetSystem<RenderSystem>().SetCameraSource(nullptr);
    SceneObject& eye = scene_->CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({3, 0, -10});  // looking along +Z, the box 3 units to its left
    auto& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color(0.5f, 0.5f, 0.0f));
    SceneObject& box = scene_->CreateObject("Box");
    auto blue = std::make_shared<Material>("Blue", Color(0.1f, 0.2f, 0.9f), ShaderKind::Unlit);
    box.AddComponent<MeshRenderer>(MeshBuilder().Box({1, 1, 1}).Build(), blue);

    const PixelImage image = RunAndCapture(1);
    const Vector3 at = camera.WorldToScreenPoint({0, 0, 0});
    ASSERT_LT(at.x, kWidth / 2.0f) << "left of the view's centre";
    EXPECT_TRUE(Near(image.At(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y)),
                     blue->color()));
    EXPECT_TRUE(Near(image.At(kWidth - 3, 3), camera.backgroundColor()));
}

}  // namespace
}  // namespace engine
