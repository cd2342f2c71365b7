// The off-screen radar: where the indicator sits and how it turns for targets beside, above and
// below the player; the viewport's edges counting as on screen; the cycling fill; a target
// destroyed while shown; the screen box kept after the screen changes size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"
#include "ui/RadarManager.h"

namespace {

constexpr float W = 540, H = 960;  // the headless screen
// The camera stands at z = -kDepth and the player at the origin, so the plane z = 0 is the one
// AtViewport returns points on.
constexpr float kDepth = 10;       // of the player in front of the camera

// Degrees in -180..180, as atan2 gives them.
float Signed(float degrees) {
    // Adding 540 shifts the range so that the remainder is not negative for inputs from -540 up:
    // 270 gives 810, then 90, then -90. An input of -180 comes out as -180 and is turned into 180
    // below, so that half a turn has a single form.
    const float d = std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
    return d == -180.0f ? 180.0f : d;
}

class RadarTest : public ::testing::Test {
  protected:
    // The frame length is a parameter so that RadarFillTest can run the same scene with longer
    // frames.
    explicit RadarTest(float step = 1.0f / 60) : h(step) {}

    engine::testing::Harness h;
    engine::Camera* camera = nullptr;
    RadarManager* radar = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* target = nullptr;
    engine::Image* arrow = nullptr;
    engine::Image* fill = nullptr;

    void SetUp() override {
        engine::Scene& s = h.scene();
        // The world is built first because the radar in the HUD is given pointers to the player
        // and the target.
        s.Build("World", [&](engine::SceneObject& root) {
            engine::SceneObject& eye = s.CreateObject("Main Camera", &root.transform());
            // Tagged as the main camera; the radar is handed no camera of its own by this fixture.
            eye.SetTag("MainCamera");
            eye.transform().SetPosition({0, 0, -kDepth});
            camera = &eye.AddComponent<engine::Camera>();
            player = &s.CreateObject("Player", &root.transform());
            target = &s.CreateObject("Target", &root.transform());
        });
        s.Build("HUD", [&](engine::SceneObject& hud) {
            hud.AddComponent<engine::RectTransform>();
            hud.AddComponent<engine::Canvas>();
            engine::SceneObject& indicator = s.CreateObject("Radar", &hud.transform());
            auto& rect = indicator.AddComponent<engine::RectTransform>();
            arrow = &indicator.AddComponent<engine::Image>();
            engine::SceneObject& fillObject = s.CreateObject("Fill", &indicator.transform());
            fillObject.AddComponent<engine::RectTransform>();
            fill = &fillObject.AddComponent<engine::Image>();
            radar = &hud.AddComponent<RadarManager>();
            radar->_images = {arrow, fill};
            radar->_radarParent = &rect;
            radar->_progress = fill;
            radar->_target = target;
            radar->_player = player;
        });
    }
    // True when both images are on, so a false result means that at least one of them is off.
    bool Shown() const { return arrow->enabled() && fill->enabled(); }
    engine::Vector3 Centre() const { return radar->_radarParent->transform().position(); }
    float Degrees() const { return Signed(radar->_radarParent->transform().eulerAngles().z); }
    // A world point at the player's depth that the camera sees at viewport (vx, vy).
    engine::Vector3 AtViewport(float vx, float vy) const {
        return camera->ViewportToWorldPoint({vx, vy, kDepth});
    }
};

TEST_F(RadarTest, TheIndicatorSitsOnTheInnerBorderOnTheTargetsSideTurnedTowardsIt) {
    struct Case {
        const char* where;
        engine::Vector3 target;
        engine::Vector2 centre;  // screen pixels
        float degrees;
    };
    // The border lies 5 % inside the screen on each side: x runs from 27 to 513 and y from 48 to
    // 912. With the player in the middle, a target straight to the right gives (513, 480) and one
    // straight above gives (270, 912). Angles run counterclockwise from the right.
    const Case cases[] = {
        {"far right", {100, 0, 0}, {0.95f * W, 0.5f * H}, 0},
        {"straight above", {0, 100, 0}, {0.5f * W, 0.95f * H}, 90},
        {"straight below", {0, -100, 0}, {0.5f * W, 0.05f * H}, -90},
        {"far left", {-100, 0, 0}, {0.05f * W, 0.5f * H}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        target->transform().SetPosition(c.target);
        h.Step();
        ASSERT_TRUE(Shown());
        EXPECT_NEAR(Centre().x, c.centre.x, 0.01f);
        EXPECT_NEAR(Centre().y, c.centre.y, 0.01f);
        EXPECT_NEAR(Centre().z, 0, 1e-4f);
        // The difference is wrapped, not the angles alone: a reading of -179.999 against 180 is
        // then a miss of 0.001 instead of nearly 360.
        EXPECT_NEAR(Signed(Degrees() - c.degrees), 0, 0.01f);
        // The fill is a child of the turning indicator, so holding 180 degrees on screen means
        // that its parent's turn is cancelled out in every case.
        EXPECT_NEAR(Signed(fill->transform().eulerAngles().z - 180), 0, 0.01f)
            << "the fill keeps one orientation on screen";
    }
}

TEST_F(RadarTest, TheViewportEdgesCountAsOnScreenAndJustBeyondThemDoesNot) {
    struct Case {
        engine::Vector2 viewport;
        bool shown;
    };
    // An edge is hit exactly at 0 or 1. The two points outside miss by little: 0.002 is about 1.1
    // pixels of the width and 1.9 of the height.
    const Case cases[] = {
        {{1, 0.5f}, false}, {{0, 0.5f}, false},     {{0.5f, 1}, false},      {{0.5f, 0}, false},
        {{1, 1}, false},    {{1.002f, 0.5f}, true}, {{0.5f, -0.002f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viewport.x << ", " << c.viewport.y);
        engine::Vector3 at = AtViewport(c.viewport.x, c.viewport.y);
        if (!c.shown) {
            // Nudged until the camera reads the viewport point back exactly: the edge itself.
            for (int i = 0; i < 64; ++i) {
                // Converting a viewport point to the world and back can round, and the smallest
                // error outwards would make an edge point count as off screen.
                const engine::Vector3 v = camera->WorldToViewportPoint(at);
                const engine::Vector2 miss{v.x - c.viewport.x, v.y - c.viewport.y};
                if (miss == engine::Vector2(0)) break;
                // Moves by one representable float at a time, against the sign of the miss. This
                // works because world x and y grow with viewport x and y for this camera.
                if (miss.x != 0) at.x = std::nextafter(at.x, miss.x > 0 ? -1e9f : 1e9f);
                if (miss.y != 0) at.y = std::nextafter(at.y, miss.y > 0 ? -1e9f : 1e9f);
            }
            const engine::Vector3 read = camera->WorldToViewportPoint(at);
            // The nudging stops after 64 rounds whether or not it has succeeded, so exactness is
            // asserted before the case is judged.
            ASSERT_EQ(read.x, c.viewport.x);
            ASSERT_EQ(read.y, c.viewport.y);
        }
        target->transform().SetPosition(at);
        h.Step();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(RadarTest, TheTargetDestroyedWhileShownHidesTheIndicatorInTheNextFrame) {
    target->transform().SetPosition({100, 0, 0});
    h.Step();
    ASSERT_TRUE(Shown());
    h.scene().Destroy(*target);
    h.Step();  // the destruction is carried out at the end of this frame
    h.Step();
    EXPECT_FALSE(Shown());
    // The test never cleared `_target`: the reference itself reads as empty once its object is
    // gone.
    EXPECT_FALSE(radar->_target);
}

TEST_F(RadarTest, UnsetTargetOrPlayerOrATargetBackOnScreenKeepsItHidden) {
    target->transform().SetPosition({100, 0, 0});
    h.Step();
    ASSERT_TRUE(Shown());
    target->transform().SetPosition({1, 0, 0});
    h.Step();
    EXPECT_FALSE(Shown()) << "back on screen";
    // The target goes off screen again first, so that the missing player is the one reason left
    // for hiding.
    target->transform().SetPosition({100, 0, 0});
    radar->_player = nullptr;
    h.Step();
    EXPECT_FALSE(Shown());
    radar->_player = player;
    // Setting the player again is enough; the radar looks at its references anew in each frame.
    h.Step();
    EXPECT_TRUE(Shown());
}

TEST_F(RadarTest, TheScreenBoxKeepsTheSizeItHadAtCreation) {
    // Doubles both sides after the radar has been created, so a box computed again would show at
    // once.
    h.platform().SetScreenSize(1080, 1920);
    h.Step();
    EXPECT_EQ(radar->_screenBounds.center, engine::Vector3(0.5f * W, 0.5f * H, 0));
    // Half sizes: 0.45 * 540 = 243 and 0.45 * 960 = 432 around the centre (270, 480), which leaves
    // the 5 % border.
    EXPECT_EQ(radar->_screenBounds.extents, engine::Vector3(0.45f * W, 0.45f * H, 0.45f));
    // A player low on the larger screen, a target far to its right at the same height.
    player->transform().SetPosition(camera->ScreenToWorldPoint({400, 600, kDepth}));
    // The player at (400, 600) is still inside the old box, and the target is level with it. The
    // line between them leaves the box at x = 513 with y unchanged at 600; a box for the new width
    // would give 1026.
    target->transform().SetPosition(player->transform().position() + engine::Vector3(1000, 0, 0));
    h.Step();
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(Centre().x, 0.95f * W, 0.05f) << "the old border, not 0.95 of the new width";
    EXPECT_NEAR(Centre().y, 600, 0.05f);
}

// Quarter-second frames land on whole seconds exactly.
class RadarFillTest : public RadarTest {
  protected:
    RadarFillTest() : RadarTest(0.25f) {}
};

TEST_F(RadarFillTest, TheFillGrowsFromEmptyToFullInTwoSecondsAndStartsOver) {
    target->transform().SetPosition({100, 0, 0});
    // The amount is the time within the two-second cycle, divided by two: frame 7 is 1.75 s, or
    // 0.875, and frame 12 is 3 s, one second into the second cycle, or 0.5. Frame 8 falls on the
    // wrap itself and must read 0, not 1.
    const std::pair<int, float> cases[] = {{2, 0.25f}, {4, 0.5f}, {7, 0.875f}, {8, 0}, {12, 0.5f}};
    int frames = 0;
    for (const auto& [frame, amount] : cases) {
        // Steps just the frames still missing, so the frame numbers in the table have to rise.
        h.Step(frame - frames);
        frames = frame;
        ASSERT_FLOAT_EQ(h.time(), 0.25f * frame);
        EXPECT_FLOAT_EQ(fill->fillAmount(), amount) << "at " << h.time() << " s";
    }
}

}  // namespace
