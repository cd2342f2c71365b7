// Masked sprites through the stencil: the outline shows around the mask and not inside it,
// whichever of the two is nearer the camera.
#include <gtest/gtest.h>

#include "engine/platform/SdlOffscreenCapture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Harness.h"

namespace engine {
namespace {

SpriteRenderer& Square(Scene& scene, const char* name, float size, float z, StencilRole role) {
    SceneObject& object = scene.CreateObject(name);
    object.transform().SetPosition({0, 0, z});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite{.size = {size, size}});
    sprite.SetColor({0.9f, 0.1f, 0.1f, 1});
    sprite.SetStencil(role);
    return sprite;
}

// Both arrangements through one capture: its context lives as long as it does, and the
// sprites' shared quad keeps the buffers of the first context it was drawn in.
TEST(OffscreenMaskTest, TheOutlineShowsOnlyOutsideTheMaskWhicheverIsNearer) {
    testing::Harness harness;
    Scene& scene = harness.scene();
    scene.GetSystem<RenderSystem>().SetCameraSource([](int w, int h, ViewSetup& view) {
        view.camera = LookAtCamera({0, 0, -10}, {0, 0, 0}, 40, static_cast<float>(w) / h);
        view.background = Color::Black();
        return true;
    });
    Square(scene, "Outline", 4, 0, StencilRole::OutsideMask);
    SpriteRenderer& mask = Square(scene, "Mask", 2, 0, StencilRole::Mask);
    Square(scene, "Unmasked", 0.5f, 0.5f, StencilRole::None).SetColor({0.1f, 0.2f, 0.9f, 1});
    SdlOffscreenCapture capture;
    for (const float maskZ : {-1.0f, 1.0f}) {  // nearer the camera than the outline, farther
        SCOPED_TRACE(maskZ);
        mask.transform().SetPosition({0, 0, maskZ});
        harness.Step(2);
        PixelImage image;
        std::string error;
        if (!capture.Capture(200, 200, image, error)) GTEST_SKIP() << "no GL: " << error;
        // At 10 units with a 40 degree view, 1 unit is about 27 pixels from the centre.
        const Color32 ring = image.At(100 + 41, 100), inside = image.At(100 + 20, 100),
                      centre = image.At(100, 100), outside = image.At(100 + 70, 100);
        EXPECT_GT(ring.r, 200) << "the outline around the mask";
        EXPECT_LT(inside.r, 10) << "the mask keeps the outline's inside empty";
        EXPECT_LT(inside.g + inside.b, 10) << "and draws nothing itself";
        EXPECT_GT(centre.b, 200) << "sprites without a stencil role ignore the mask";
        EXPECT_LT(outside.r, 10);
    }
}

}  // namespace
}  // namespace engine
