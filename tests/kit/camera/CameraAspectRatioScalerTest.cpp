#include "kit/camera/CameraAspectRatioScaler.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Math.h"
#include "tests/kit/camera/CameraTesting.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

using camera_testing::ExpectNear;
using engine::Vector3;
namespace math = engine::math;

class CameraAspectRatioScalerTest : public ::testing::Test {
  protected:
    // A main camera at `origin`, turned down and aside, with the scaler on it.
    CameraAspectRatioScaler& PlaceCamera(
        const std::function<void(CameraAspectRatioScaler&)>& setUp) {
        CameraAspectRatioScaler* scaler = nullptr;
        game.scene().Build("Camera", [&](engine::SceneObject& o) {
            o.SetTag("MainCamera");
            o.transform().SetPositionAndRotation(origin, rotation);
            o.AddComponent<engine::Camera>();
            scaler = &o.AddComponent<CameraAspectRatioScaler>();
            scaler->_referenceResolution = {1080, 1920};
            scaler->_zoomFactor = zoom;
            setUp(*scaler);
        });
        return *scaler;
    }
    void Resize(int width, int height) {
        game.platform().SetScreenSize(width, height);
        game.Step();
    }
    // Where the fit puts the camera for a correction k.
    Vector3 Fitted(float k) const {
        return origin + k * (rotation * Vector3(zoom.x, zoom.y, zoom.z));
    }

    engine::testing::Harness game;  // 540 x 960: the reference shape
    const Vector3 origin{1, 10, -8};
    const engine::Quaternion rotation = math::Euler(30, 20, 0);
    const Vector3 zoom{0.5f, 2, 10};
};

TEST_F(CameraAspectRatioScalerTest, FitsEveryWindowShapeItIsGiven) {
    CameraAspectRatioScaler& scaler =
        PlaceCamera([](CameraAspectRatioScaler& s) { s._alwaysUpdate = true; });
    struct Case {
        int width, height;
        float k;
    };
    const Case cases[] = {
        {1080, 1920, 0},           {540, 960, 0}, {1080, 1080, 0.4375f},  // square: closer in
        {1920, 1080, 0.68359375f},                                        // landscape
        {720, 1920, -0.5f},    // narrower than the reference: backs away
        {1080, 2400, -0.25f},  // a tall phone
        {1080, 1920, 0},       // back to the reference: back to the origin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.width) + "x" + ::testing::PrintToString(c.height));
        Resize(c.width, c.height);
        EXPECT_NEAR(scaler.AspectCorrection(), c.k, 1e-5f);
        ExpectNear(scaler.transform().position(), Fitted(c.k));
    }
}

TEST_F(CameraAspectRatioScalerTest, FitsOnceOnCreationUnlessAlwaysUpdating) {
    game.platform().SetScreenSize(1080, 1080);
    game.Step();
    CameraAspectRatioScaler& scaler = PlaceCamera([](CameraAspectRatioScaler&) {});
    ExpectNear(scaler._originPosition, origin);
    ExpectNear(scaler.transform().position(), Fitted(0.4375f));
    Resize(720, 1920);
    ExpectNear(scaler.transform().position(), Fitted(0.4375f));
}

TEST_F(CameraAspectRatioScalerTest, AnEmptyReferenceFitsNothing) {
    struct Case {
        engine::Vector2 reference;
    };
    const Case cases[] = {{{0, 1920}}, {{1080, 0}}, {{0, 0}}};
    game.platform().SetScreenSize(1080, 1080);
    game.Step();
    for (const Case& c : cases) {
        CameraAspectRatioScaler& scaler = PlaceCamera([&](CameraAspectRatioScaler& s) {
            s._referenceResolution = c.reference;
            s._alwaysUpdate = true;
        });
        game.Step();
        ExpectNear(scaler.transform().position(), origin);
        EXPECT_EQ(scaler.AspectCorrection(), 0);
        game.scene().DestroyImmediate(scaler.gameObject());
    }
}

TEST_F(CameraAspectRatioScalerTest, MovesARigAboveTheMainCamera) {
    // The scaler sits on a rig placed under a parent; it moves the rig in its parent's space,
    // along the rig's own axes, by the shape of the main camera below it.
    engine::SceneObject& stage = game.scene().CreateObject("Stage");
    stage.transform().SetPosition({100, 0, 0});
    CameraAspectRatioScaler* scaler = nullptr;
    game.scene().Build(
        "Rig",
        [&](engine::SceneObject& rig) {
            rig.transform().SetLocalPosition(origin);
            rig.transform().SetLocalRotation(rotation);
            engine::SceneObject& camera = game.scene().CreateObject("Camera", &rig.transform());
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>().SetAspect(2);
            scaler = &rig.AddComponent<CameraAspectRatioScaler>();
            scaler->_referenceResolution = {1080, 1920};
            scaler->_zoomFactor = zoom;
        },
        &stage.transform());
    game.Step();  // the camera woke after the rig: fitted before the first frame is drawn
    ExpectNear(scaler->transform().localPosition(), Fitted(1 - 0.5625f / 2));
    ExpectNear(scaler->transform().position(), Vector3(100, 0, 0) + Fitted(1 - 0.5625f / 2));
}

}  // namespace
