/*
 * Sends a collected coin to its counter's icon and checks where it lands, at what size and when it
 * disappears. The fixture builds a camera, a canvas with one counter and a coin, then lays the
 * canvas out so that the icon has a settled position to aim at. The tests call Collect, advance
 * time in frames of 0.01 s and compare screen positions, in one case while the camera drifts. A
 * coin whose kind has no counter must stay as it was.
 */
#include "ui/CollectibleHUDCollector.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/camera/CameraProjector.h"
#include "tests/support/Harness.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"

namespace {

using namespace ::kit;

using engine::Vector3;

// Slides the camera sideways and up, as a follower would while the coin flies.
class CameraDrift : public engine::Component {
  public:
    // Units per second. Over the 0.51 s of the flight test this moves the camera by about (1.02,
    // 0.51, 0), a length of 1.14, which is what lets that test demand more than 1.
    Vector3 velocity{2, 1, 0};

  protected:
    void Update() override {
        transform().Translate(velocity * engine::Time::deltaTime(), engine::Space::World);
    }
};

class CollectibleHUDCollectorTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    engine::Camera* camera = nullptr;
    CameraDrift* drift = nullptr;
    engine::RectTransform* icon = nullptr;
    CollectibleHUDCollector* coin = nullptr;
    engine::BoxCollider* collider = nullptr;
    // Turns false once the coin is destroyed. The raw pointers above can't tell, so after a flight
    // only this one may be used.
    engine::Ref<engine::SceneObject> coinObject;

    void SetUp() override {
        engine::Scene& scene = h.scene();
        engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition({0, 10, -8});
        cameraObject.transform().LookAt({0, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        drift = &cameraObject.AddComponent<CameraDrift>();
        // Off by default, so the camera holds still except in a test that switches the drift on.
        drift->SetEnabled(false);
        scene.CreateObject("Projector").AddComponent<CameraProjector>()._camera = camera;

        // A coin counter at the top right of a screen canvas.
        engine::SceneObject& hud = scene.CreateObject("HUD");
        hud.AddComponent<engine::Canvas>();
        hud.AddComponent<engine::RectTransform>();
        auto& group = hud.AddComponent<ScoreGroupUIController>();
        engine::SceneObject& counter = scene.CreateObject("Coins", &hud.transform());
        auto& counterRect = counter.AddComponent<engine::RectTransform>();
        // With the counter stretched over the canvas, the icon's own anchors at {1, 1} mean the
        // top right corner of the screen, and its offset of (-120, -90) leads inwards from there.
        counterRect.SetAnchors({0, 0}, {1, 1});  // the whole screen
        counterRect.SetSizeDelta({0, 0});
        auto& score = counter.AddComponent<ScoreUIController>();
        engine::SceneObject& image = scene.CreateObject("Icon", &counter.transform());
        icon = &image.AddComponent<engine::RectTransform>();
        icon->SetAnchors({1, 1}, {1, 1});
        icon->SetAnchoredPosition({-120, -90});
        image.AddComponent<engine::Image>();
        score._imageTransform = &image;
        score._scoreText =
            &scene.CreateObject("Number", &counter.transform()).AddComponent<engine::Text>();
        group._scoreUIControllers = {&score};

        scene.Build("Coin", [&](engine::SceneObject& root) {
            root.transform().SetPosition({1, 0.5f, 2});
            collider = &root.AddComponent<engine::BoxCollider>();
            coin = &root.AddComponent<CollectibleHUDCollector>();
            coin->_collider = collider;
            coin->_newScale = {0.3f, 0.3f, 0.3f};
        });
        coinObject = &coin->gameObject();
        h.Step();
        // The icon's position is read straight after SetUp, so the layout has to be brought up to
        // date here.
        engine::Canvas::ForceUpdateCanvases();
    }
    // Compared directly with WorldToScreenPoint results, which relies on the canvas placing its
    // elements in screen pixels.
    Vector3 IconOnScreen() const { return icon->transform().position(); }
};

TEST_F(CollectibleHUDCollectorTest, EndsOnTheIconWhileTheCameraMovesThenIsDestroyed) {
    const Vector3 iconPixel = IconOnScreen();
    ASSERT_GT(iconPixel.x, 300);  // the canvas placed it at the top right
    ASSERT_GT(iconPixel.y, 800);
    int finished = 0;
    Vector3 arrivedOnScreen{0};
    Vector3 arrivedScale{0};
    // Position and scale are taken inside the event because the coin is gone by the time
    // StepSeconds returns.
    coin->CollectedFinishedEvent.Add([&] {
        ++finished;
        arrivedOnScreen = camera->WorldToScreenPoint(coin->transform().position());
        arrivedScale = coin->transform().localScale();
    });
    const Vector3 cameraBefore = camera->transform().position();
    drift->SetEnabled(true);
    coin->Collect();
    EXPECT_FALSE(collider->enabled());
    // As a child of the camera the coin is carried along by the drift, so it can still meet an
    // icon that is fixed to the screen.
    EXPECT_EQ(coin->transform().parent(), &camera->transform());
    EXPECT_NEAR(coin->transform().position().x, 1, 1e-4f) << "the world position is kept";

    h.StepSeconds(0.25f);
    coin->Collect();  // during the flight: nothing more
    // Both points are projected with the camera as it stands now, so the drift alone can't make
    // the coin look higher than its starting place.
    const Vector3 halfway = camera->WorldToScreenPoint(coin->transform().position());
    EXPECT_GT(halfway.y, camera->WorldToScreenPoint({1, 0.5f, 2}).y);
    h.StepSeconds(0.26f);

    EXPECT_GT(glm::length(camera->transform().position() - cameraBefore), 1) << "it moved";
    // Exactly one event, although Collect was called twice.
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(arrivedOnScreen.x, iconPixel.x, 0.5f);
    EXPECT_NEAR(arrivedOnScreen.y, iconPixel.y, 0.5f);
    EXPECT_NEAR(arrivedOnScreen.z, 1, 1e-3f) << "1 unit in front of the camera";
    EXPECT_NEAR(arrivedScale.x, 0.3f, 1e-4f);
    EXPECT_FALSE(coinObject) << "destroyed at the end of the frame of the event";
}

TEST_F(CollectibleHUDCollectorTest, WithoutACounterOfItsKindNothingChanges) {
    // The fixture's only counter keeps its default kind, and this test needs that to be something
    // other than Gem.
    coin->type = ScoreType::Gem;
    engine::testing::LogCapture log;
    coin->Collect();
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(coin->transform().parent(), nullptr);
    EXPECT_FALSE(coin->isFlying());
    EXPECT_TRUE(log.Contains("has no counter to fly to"));
    // Well beyond the 0.51 s in which the other tests see a flight end, so a late start or a
    // delayed destruction would show.
    h.StepSeconds(1);
    EXPECT_TRUE(coinObject);
}

// The coin's removal must not depend on a handler being attached to CollectedFinishedEvent.
TEST_F(CollectibleHUDCollectorTest, WithoutListenersItStillDisappears) {
    coin->Collect();
    h.StepSeconds(0.51f);
    EXPECT_FALSE(coinObject);
}

}  // namespace
