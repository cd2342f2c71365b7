// The aspect stage: as the window changes shape the scaler moves the camera along its view by
// k = 1 - (9 / 16) / aspect times 12 units, so that what spans the view's width on the portrait
// reference spans it on every shape.
#include "engine/render/Camera.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using engine::Vector3;

class AspectStageTest : public GalleryScenario {
  protected:
    AspectStageTest() { Open("aspect"); }
};

TEST_F(AspectStageTest, TheCameraKeepsTheReferenceWidthOnEveryWindowShape) {
    // The world point at the right edge of the reference view, 12 units in front of the camera.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(At("gallery.aspect.k").get<float>(), 0, 1e-3);
    const Vector3 edge = camera->ScreenToWorldPoint({540, 480, 12});

    struct Row {
        int width, height;
    };
    const Row rows[] = {{540, 960}, {1080, 1080}, {960, 540}, {400, 960}, {1080, 1920}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        h.platform().SetScreenSize(row.width, row.height);
        Do(R"({"frames": 2})");
        const float k = 1 - (1080.0f / 1920.0f) / (static_cast<float>(row.width) / row.height);
        EXPECT_NEAR(At("gallery.aspect.k").get<float>(), k, 1e-3);
        EXPECT_NEAR(Vec("gallery.aspect.camera").z, -12 + 12 * k, 1e-2);
        EXPECT_EQ(At("gallery.aspect.screen"), json({row.width, row.height}));
        EXPECT_NEAR(camera->WorldToScreenPoint(edge).x, row.width, 0.5);
    }
}

}  // namespace
}  // namespace gallery_scenario
