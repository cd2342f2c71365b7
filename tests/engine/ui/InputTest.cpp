// The input the interface builds on, as the headless platform drives it: the first touch is
// the pointer, and the arrow / WASD keys make the "Horizontal" and "Vertical" axes.
#include "engine/core/Component.h"
#include "engine/core/Input.h"

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace engine::testing {
namespace {

// What game code sees during its frame.
struct PointerProbe : Component {
    bool down = false, held = false, up = false;
    void Update() override {
        down = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0);
        up = Input::GetMouseButtonUp(0);
    }
};

TEST(PointerInputTest, TheFirstTouchIsThePointer) {
    Harness game;
    auto& probe = game.scene().CreateObject("Probe").AddComponent<PointerProbe>();
    game.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    game.Press({100, 200});
    EXPECT_TRUE(probe.down && probe.held && !probe.up);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    game.MoveTo({120, 220});
    EXPECT_TRUE(!probe.down && probe.held && !probe.up);
    game.Release({130, 230});
    EXPECT_TRUE(!probe.down && !probe.held && probe.up);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 230, 0));
    EXPECT_FALSE(Input::GetMouseButton(1));  // one pointer only
}

TEST(PointerInputTest, KeysDriveTheHorizontalAndVerticalAxes) {
    Harness game(0.05f);
    struct Case {
        Key key;
        const char* axis;
        float raw;
    };
    const Case cases[] = {{Key::Right, "Horizontal", 1},
                          {Key::A, "Horizontal", -1},
                          {Key::W, "Vertical", 1},
                          {Key::Down, "Vertical", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        game.platform().SetKey(c.key, true);
        game.Step();
        EXPECT_FLOAT_EQ(Input::GetAxisRaw(c.axis), c.raw);
        const float eased = Input::GetAxis(c.axis);
        EXPECT_GT(eased * c.raw, 0.0f);
        EXPECT_LT(eased * c.raw, 1.0f);  // eases towards the key
        game.Step(20);
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.raw);
        game.platform().SetKey(c.key, false);
        game.Step(20);
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0);
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

}  // namespace
}  // namespace engine::testing
