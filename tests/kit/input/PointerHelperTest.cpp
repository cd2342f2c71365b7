// Is the first touch meant for the interface: not without a touch, yes over an element.
#include "kit/input/PointerHelper.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

using namespace ::kit;

// What world input sees during its frame, in Update and in the physics step.
struct PointerProbe : engine::Component {
    bool inUpdate = false, inStep = false;
    void Update() override { inUpdate = PointerHelper::IsPointerOverUIObject(); }
    void FixedUpdate() override { inStep = PointerHelper::IsPointerOverUIObject(); }
};

TEST(PointerHelperTest, OnlyATouchOverAnElementIsOverTheInterface) {
    engine::testing::Harness game;
    engine::SceneObject& canvas = game.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // A button of 200 x 100 pixels round the screen's centre (270, 480).
    engine::SceneObject& button = game.scene().CreateObject("Button", &canvas.transform());
    button.AddComponent<engine::RectTransform>().SetSizeDelta({400, 200});
    button.AddComponent<engine::Image>();
    auto& probe = game.scene().CreateObject("Probe").AddComponent<PointerProbe>();
    game.Step();

    struct Case {
        const char* name;
        engine::Vector2 at;
        bool held;
        bool over;
    };
    const Case cases[] = {
        {"no touch, the pointer resting over the button", {270, 480}, false, false},
        {"a touch on the button", {270, 480}, true, true},
        {"a touch beside it", {50, 480}, true, false},
        {"a touch on its corner", {370, 530}, true, true},
        {"a touch just past it", {371, 480}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.platform().SetPointer(c.at, c.held);
        game.Step(2);  // the second frame's physics step sees the touch too
        EXPECT_EQ(PointerHelper::IsPointerOverUIObject(), c.over);
        EXPECT_EQ(probe.inUpdate, c.over);
        EXPECT_EQ(probe.inStep, c.over);
        game.Release(c.at);
    }
    button.SetActive(false);
    game.platform().SetPointer({270, 480}, true);
    game.Step(2);
    EXPECT_FALSE(PointerHelper::IsPointerOverUIObject()) << "a hidden element is not there";
}

}  // namespace
