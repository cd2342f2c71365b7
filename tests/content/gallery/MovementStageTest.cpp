// The movement stage as a person plays it: a drag runs the character with the floating
// joystick drawn under the finger, the camera buttons hand the view (and, for the third-person
// view, the controls) over, and the body helpers answer their buttons.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "content/automation/UiTargets.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using engine::Vector2;
using engine::Vector3;

float Horizontal(Vector3 v) {
    return std::hypot(v.x, v.z);
}

class MovementStageTest : public GalleryScenario {
  protected:
    MovementStageTest() {
        Open("movement");
        Wait(0.5);  // the character settles on the ground
        start = Vec("gallery.movement.body.position");
    }
    void Press(Vector2 at) { Do(Point("press", at)); }
    void MoveTo(Vector2 at, double seconds = 0.2) {
        Do(R"({"move": {"x": )" + std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) +
           R"(}, "seconds": )" + std::to_string(seconds) + "}");
    }
    void Release(Vector2 at) { Do(Point("release", at)); }
    static std::string Point(const char* step, Vector2 at) {
        return std::string(R"({")") + step + R"(": {"x": )" + std::to_string(at.x) + R"(, "y": )" +
               std::to_string(at.y) + "}}";
    }
    // Where "ui:NAME" is on screen now; none when it is hidden.
    std::optional<Vector2> Shown(const std::string& name) {
        return content::ElementCentre(content::FindShownElement(gallery->canvasObject(), name));
    }

    Vector3 start{0};
};

// A drag held towards each side of the screen for long enough to cross the playground many
// times: the character ends on the playground, where the camera shows it, not falling for ever.
TEST_F(MovementStageTest, ALongDragToAnySideKeepsTheCharacterOnThePlayground) {
    const Vector2 centre{270, 380};
    const Vector2 towards[] = {{520, 380}, {20, 380}, {270, 900}, {270, 30}};
    for (const Vector2 to : towards) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{to.x, to.y}));
        Press(centre);
        MoveTo(to);
        Wait(40);
        Release(to);
        Wait(1);
        const Vector3 at = Vec("gallery.movement.body.position");
        EXPECT_GT(at.y, -0.5f) << "fell off";
        EXPECT_LE(std::max(std::abs(at.x), std::abs(at.z)), 15.0f) << "left the ground";
        Tap("ui:Reset");
        Wait(0.5);
    }
}

TEST_F(MovementStageTest, ADragRunsTheCharacterUnderTheDrawnJoystickAndTheCameraFollows) {
    EXPECT_EQ(At("gallery.movement.view"), "Simple");
    EXPECT_FALSE(Shown("JoystickKnob")) << "no joystick without a finger";
    const Vector2 down{270, 300}, up{270, 460};  // straight up the screen: away from the camera
    Press(down);
    MoveTo(up);
    Wait(1.0);
    EXPECT_EQ(At("gallery.movement.joystick.hasMoved"), true);
    // The knob is drawn under the finger, the base trails it by the stick's radius.
    const auto knob = Shown("JoystickKnob");
    const auto base = Shown("JoystickBase");
    ASSERT_TRUE(knob && base);
    EXPECT_NEAR(knob->x, up.x, 1);
    EXPECT_NEAR(knob->y, up.y, 1);
    EXPECT_NEAR(base->x, up.x, 1);
    EXPECT_LT(base->y, up.y - 20);

    const Vector3 direction = Vec("gallery.movement.joystick.direction");
    EXPECT_NEAR(direction.z, 1, 1e-3) << "up the screen is away from the camera";
    const Vector3 velocity = Vec("gallery.movement.body.velocity");
    EXPECT_NEAR(Horizontal(velocity), 4, 0.05) << "full strength: the stage's speed of 4";
    EXPECT_NEAR(velocity.x, 0, 0.05);
    const Vector3 body = Vec("gallery.movement.body.position");
    EXPECT_GT(body.z, start.z + 3);
    EXPECT_NEAR(std::remainder(At("gallery.movement.body.heading").get<float>(), 360.0f), 0, 0.5);
    // The simple follower keeps its offset of (0, 9, -9), lagging a little behind the run.
    const Vector3 camera = Vec("gallery.movement.camera.position");
    EXPECT_NEAR(camera.x - body.x, 0, 0.05);
    EXPECT_NEAR(camera.z - body.z, -9, 1.5);

    Release(up);
    Wait(0.1);
    EXPECT_EQ(At("gallery.movement.joystick.hasMoved"), false);
    EXPECT_NEAR(Horizontal(Vec("gallery.movement.body.velocity")), 0, 1e-3);
    EXPECT_FALSE(Shown("JoystickKnob"));
}

TEST_F(MovementStageTest, TheCameraButtonsSwitchTheView) {
    struct Row {
        const char* button;
        Vector3 offset;  // where the camera settles from the standing character
    };
    const Row rows[] = {
        {"LookAt", {0, 5, -7}},       // behind its heading, looking at it
        {"ThirdPerson", {0, 3, -6}},  // the chase offset, within its 2..4 height band
        {"Simple", {0, 9, -9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Tap(std::string("ui:") + row.button);
        Wait(2.0);
        EXPECT_EQ(At("gallery.movement.view"), row.button);
        const Vector3 offset =
            Vec("gallery.movement.camera.position") - Vec("gallery.movement.body.position");
        EXPECT_NEAR(offset.x, row.offset.x, 0.05);
        EXPECT_NEAR(offset.y, row.offset.y, 0.3);
        EXPECT_NEAR(offset.z, row.offset.z, 0.3);
    }
}

TEST_F(MovementStageTest, TheOrbitTurnsWithTheArrowKeysAtItsRotationSpeed) {
    Tap("ui:Orbit");
    const float yaw = At("gallery.movement.orbit.angles.1").get<float>();
    Do(R"({"key": "Right", "seconds": 1})");
    // 90 degrees a second of unscaled time; the key's axis eases in over its first quarter
    // second, so a little less than 90 in all.
    const float turned = At("gallery.movement.orbit.angles.1").get<float>() - yaw;
    EXPECT_GT(turned, 70);
    EXPECT_LT(turned, 92);
    const Vector3 offset =
        Vec("gallery.movement.camera.position") - Vec("gallery.movement.body.position");
    EXPECT_NEAR(glm::length(offset), 10, 0.6) << "the orbit's distance";
}

TEST_F(MovementStageTest, TheThirdPersonViewDrivesTheCharacterWithTheOnScreenJoystick) {
    EXPECT_FALSE(Shown("Joystick")) << "the widget belongs to the third-person view";
    Tap("ui:ThirdPerson");
    const auto widget = Shown("Joystick");
    ASSERT_TRUE(widget);
    // Pushed up: forward along the character's heading, which is +z at the start.
    Do(R"({"press": "ui:Joystick"})");
    MoveTo(*widget + Vector2(0, 80));
    Wait(1.0);
    EXPECT_NEAR(At("gallery.movement.thirdPerson.widget.1").get<float>(), 1, 1e-3);
    EXPECT_EQ(At("gallery.movement.thirdPerson.hasMoved"), true);
    const Vector3 velocity = Vec("gallery.movement.body.velocity");
    EXPECT_NEAR(velocity.z, 4, 0.05);
    EXPECT_NEAR(velocity.x, 0, 0.05);
    EXPECT_FALSE(Shown("JoystickKnob")) << "the floating joystick is off meanwhile";
    // Pulled down: backwards, not a turn.
    MoveTo(*widget - Vector2(0, 80));
    Wait(0.5);
    EXPECT_NEAR(Vec("gallery.movement.body.velocity").z, -4, 0.05);
    // Pulled right: it turns right (the body is free to turn about y only).
    MoveTo(*widget + Vector2(80, 0));
    Wait(1.0);
    const float heading = At("gallery.movement.body.heading").get<float>();
    EXPECT_GT(heading, 10) << "turned right";
    EXPECT_LT(heading, 180);
    Release(*widget - Vector2(0, 80));
    Wait(0.1);
    EXPECT_NEAR(Horizontal(Vec("gallery.movement.body.velocity")), 0, 1e-3);
}

TEST_F(MovementStageTest, ResetPutsTheCharacterBackAndGravityHasItsButton) {
    Press({270, 300});
    MoveTo({400, 300});
    Wait(1.0);
    Release({400, 300});
    ASSERT_GT(Vec("gallery.movement.body.position").x, start.x + 2);
    Tap("ui:Reset");
    const Vector3 back = Vec("gallery.movement.body.position");
    EXPECT_NEAR(back.x, start.x, 0.05);
    EXPECT_NEAR(back.z, start.z, 0.05);
    EXPECT_NEAR(glm::length(Vec("gallery.movement.body.velocity")), 0, 0.05);

    EXPECT_NEAR(At("gallery.movement.gravity").get<float>(), -9.81f, 1e-3);
    Tap("ui:SetYGravity");
    EXPECT_NEAR(At("gallery.movement.gravity").get<float>(), -2.5f, 1e-3);
    Tap("ui:SetYGravity");
    EXPECT_NEAR(At("gallery.movement.gravity").get<float>(), -9.81f, 1e-3);
}

TEST_F(MovementStageTest, AJumpShowsTheCharactersOwnGravity) {
    // Straight up at 5 m/s: 25 / (2 g) high, 1.27 m on the earth, 5 m on the moon; and only
    // from the ground.
    struct Case {
        float gravity;
        float height;
    };
    for (const Case& c : {Case{-9.81f, 1.274f}, Case{-2.5f, 5}}) {
        SCOPED_TRACE(c.gravity);
        if (std::abs(At("gallery.movement.gravity").get<float>() - c.gravity) > 1e-3f)
            Tap("ui:SetYGravity");
        Wait(0.5);
        const float ground = Vec("gallery.movement.body.position").y;
        Tap("ui:Jump");
        float peak = ground;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            h.Step();
            peak = std::max(peak, Vec("gallery.movement.body.position").y);
            if (frame == 10) Tap("ui:Jump");  // in the air: no second push
        }
        EXPECT_NEAR(peak - ground, c.height, 0.1f);
        EXPECT_NEAR(Vec("gallery.movement.body.position").y, ground, 0.05f) << "down again";
    }
}

TEST_F(MovementStageTest, TheCaptionSaysHowTheViewInUseIsDriven) {
    EXPECT_EQ(At("gallery.movement.caption"),
              "Drag anywhere to run; the buttons switch the camera.");
    Tap("ui:ThirdPerson");
    const std::string chase = At("gallery.movement.caption").get<std::string>();
    EXPECT_EQ(chase.find("Drag anywhere"), std::string::npos) << chase;
    EXPECT_NE(chase.find("stick at the bottom left"), std::string::npos) << chase;
    Tap("ui:Orbit");
    EXPECT_NE(At("gallery.movement.caption").get<std::string>().find("arrow keys"),
              std::string::npos);
}

TEST_F(MovementStageTest, TheGhostBoxesLetTheCharacterThroughAndThePickupFloatsAndSpins) {
    EXPECT_EQ(At("gallery.movement.ghostsIgnored"), true);
    // The ghost boxes stand across the run to the left of the start.
    Press({270, 300});
    MoveTo({110, 300});
    Wait(1.5);
    Release({110, 300});
    EXPECT_LT(Vec("gallery.movement.body.position").x, start.x - 5) << "ran through them";
    float low = 1e9f, high = -1e9f;
    std::set<int> spins;
    for (int i = 0; i < 20; ++i) {
        Wait(0.1);
        const float height = At("gallery.movement.pickup.height").get<float>();
        low = std::min(low, height);
        high = std::max(high, height);
        spins.insert(static_cast<int>(At("gallery.movement.pickup.spin").get<float>() / 30));
    }
    EXPECT_NEAR(high - low, 0.35f, 0.05f) << "one float up and back: its move amount";
    EXPECT_GE(spins.size(), 5u) << "it turns at 120 degrees a second";
}

TEST_F(MovementStageTest, TheTumblerKnockedOverStandsUpAgain) {
    const Vector3 rest = Vec("gallery.movement.tumbler.position");
    EXPECT_LT(At("gallery.movement.tumbler.tilt").get<float>(), 1);
    // Run at it: it stands up and to the left of the start, seen from the camera.
    const Vector3 toward = rest - start;
    const Vector2 down{270, 300};
    const Vector2 aim = down + 100.0f * glm::normalize(Vector2(toward.x, toward.z));
    Press(down);
    MoveTo(aim);
    float most = 0;
    for (int i = 0; i < 15; ++i) {
        Wait(0.1);
        most = std::max(most, At("gallery.movement.tumbler.tilt").get<float>());
    }
    Release(aim);
    EXPECT_GT(most, 5) << "the run knocked it";
    EXPECT_GT(glm::length(Vec("gallery.movement.tumbler.position") - rest), 0.2f);
    Wait(3.0);
    EXPECT_LT(At("gallery.movement.tumbler.tilt").get<float>(), 3) << "and the spring stood it up";
}

}  // namespace
}  // namespace gallery_scenario
