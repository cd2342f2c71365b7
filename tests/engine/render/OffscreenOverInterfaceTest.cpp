// Sprites over the interface: a sprite that draws over it shows on top of an opaque canvas
// rectangle that covers the whole screen, one that does not is hidden under it; where the
// rectangle leaves the screen open, both show as usual.
#include <gtest/gtest.h>

#include "engine/platform/SdlOffscreenCapture.h"
#include "engine/render/CanvasBatch.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

// An interface of one opaque grey panel over the left half of the screen.
class HalfPanel : public CanvasSource {
  public:
    void BuildCanvas(CanvasBatch& batch, int width, int height) override {
        batch.AddRect({0, 0, width * 0.5f, static_cast<float>(height)}, {0.5f, 0.5f, 0.5f, 1});
    }
};

SpriteRenderer& Square(Scene& scene, const char* name, Vector3 at, Color color, bool over) {
    SceneObject& object = scene.CreateObject(name);
    object.transform().SetPosition(at);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite{.size = {1, 1}});
    sprite.SetColor(color);
    sprite.SetDrawOverInterface(over);
    return sprite;
}

TEST(OffscreenOverInterfaceTest, ASpriteOverTheInterfaceShowsOnTopOfItAndAPlainOneUnder) {
    testing::Harness harness;
    Scene& scene = harness.scene();
    RenderSystem& render = scene.GetSystem<RenderSystem>();
    render.SetCameraSource([](int w, int h, ViewSetup& view) {
        view.camera = LookAtCamera({0, 0, -10}, {0, 0, 0}, 40, static_cast<float>(w) / h);
        view.background = Color::Black();
        return true;
    });
    HalfPanel panel;
    render.AddCanvas(panel);
    // At 10 units with a 40 degree view, 1 unit is about 27 pixels: the squares sit 1.5 units
    // either side of the middle, under the panel (left half) and in the open (right half).
    Square(scene, "OverPanel", {-1.5f, 0.8f, 0}, {0.9f, 0.1f, 0.1f, 1}, true);
    Square(scene, "UnderPanel", {-1.5f, -0.8f, 0}, {0.1f, 0.2f, 0.9f, 1}, false);
    Square(scene, "OverOpen", {1.5f, 0.8f, 0}, {0.9f, 0.1f, 0.1f, 1}, true);
    Square(scene, "UnderOpen", {1.5f, -0.8f, 0}, {0.1f, 0.2f, 0.9f, 1}, false);
    harness.Step(2);
    SdlOffscreenCapture capture;
    PixelImage image;
    std::string error;
    if (!capture.Capture(200, 200, image, error)) GTEST_SKIP() << "no GL: " << error;
    render.RemoveCanvas(panel);
    // Image rows run from the top.
    const int left = 100 - 41, right = 100 + 41, top = 100 - 22, bottom = 100 + 22;
    const struct {
        const char* name;
        int x, y;
        Color32 expected;
    } cases[] = {
        {"over, on the panel", left, top, {230, 26, 26, 255}},
        {"plain, under the panel", left, bottom, {128, 128, 128, 255}},
        {"over, in the open", right, top, {230, 26, 26, 255}},
        {"plain, in the open", right, bottom, {26, 51, 230, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Color32 p = image.At(c.x, c.y);
        EXPECT_NEAR(p.r, c.expected.r, 6);
        EXPECT_NEAR(p.g, c.expected.g, 6);
        EXPECT_NEAR(p.b, c.expected.b, 6);
    }
}

}  // namespace
}  // namespace engine
