// A paddle on the slide: each physics step's velocity carries it as far as the finger went.
#include "kit/input/SlideMovement.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/kit/input/InputFixture.h"

namespace kit_testing {

using namespace ::kit;
namespace {

// One frame per 0.02 s physics step.
class SlideMovementTest : public InputFixture {
  protected:
    SlideMovementTest() : InputFixture(0.02f) {
        scene().Build("Paddle", [&](engine::SceneObject& o) {
            o.AddComponent<engine::BoxCollider>().SetSize({2, 0.5f, 0.5f});
            body = &o.AddComponent<engine::Rigidbody>();
            body->SetUseGravity(false);
            slide = &o.AddComponent<SlideControl>();
            slide->_inputController = source;
            mover = &o.AddComponent<SlideMovement>();
            mover->_slideControl = slide;
            mover->_rigidbody = body;
        });
        game.Step();
    }
    engine::Rigidbody* body = nullptr;
    SlideControl* slide = nullptr;
    SlideMovement* mover = nullptr;
};

TEST_F(SlideMovementTest, TheBodyFollowsTheFingerAlongXAndStopsOnRelease) {
    enum Action { Down, Held, Up, Idle };
    struct Frame {
        Action action;
        float finger;
        float velocity;
        float position;
        bool shouldMove;
    };
    const Frame frames[] = {
        {Down, 0, 0, 0, true},        // the tap comes after this frame's physics step
        {Held, 0.1f, 5, 0.1f, true},  // 0.1 units in one 0.02 s step
        {Held, 0.1f, 0, 0.1f, true},  // finger still
        {Held, -0.3f, -20, -0.3f, true},
        {Held, -0.25f, 2.5f, -0.25f, true},
        // The frame's physics step comes before the release is heard: the body reaches the
        // lifted finger, then stops there.
        {Up, 2, 0, 2, false},
        {Idle, 3, 0, 2, false},  // hovering moves nothing
        {Down, 3, 0, 2, true},   // a new tap starts from the new finger position
        {Held, 3.2f, 10, 2.2f, true},
    };
    int row = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(::testing::Message() << "row " << row++);
        const Vector3 finger(f.finger, 0, 1);
        if (f.action == Down) Tap(finger);
        if (f.action == Held) Move(finger);
        if (f.action == Up) Lift(finger);
        if (f.action == Idle) {
            game.platform().SetPointer(PixelAt(finger), false);
            game.Step();
        }
        ExpectNear(body->velocity(), {f.velocity, 0, 0}, 2e-3f);
        EXPECT_NEAR(body->transform().position().x, f.position, 1e-4f);
        EXPECT_EQ(mover->ShouldMove(), f.shouldMove);
    }
}

TEST_F(SlideMovementTest, TheReleaseStopsEveryAxis) {
    Tap({0, 0, 0});
    body->SetVelocity({1, -3, 2});
    Lift({0, 0, 0});
    EXPECT_EQ(body->velocity(), Vector3(0));
}

}  // namespace
}  // namespace kit_testing
