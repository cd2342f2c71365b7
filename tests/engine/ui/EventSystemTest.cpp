#include "engine/ui/EventSystem.h"

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Two overlapping elements, B drawn over A, and a zone above them (screen pixels):
//   A: x 70..270, y 380..580     B: x 170..370, y 380..580     Z: x 170..370, y 730..830
class EventSystemTest : public UiFixture {
  protected:
    EventSystemTest() {
        Element("A", {-200, 0}, {400, 400}).AddComponent<PointerLog>(log);
        Element("B", {0, 0}, {400, 400}).AddComponent<PointerLog>(log);
        Element("Z", {0, 600}, {400, 200}).AddComponent<ZoneLog>(log);
        game.Step();
    }
};

// The rows of the table in EventSystem.h, played as one gesture and a tap.
TEST_F(EventSystemTest, PlaysTheRowsOfThePointerTable) {
    enum Action { Down, Move, Up, Hover };
    struct Frame {
        int row;
        Action action;
        Vector2 at;
        Lines expected;
    };
    const Frame frames[] = {
        {1, Down, {200, 480}, {"B enter", "B down"}},  // the topmost of the two
        {2, Move, {205, 480}, {}},                     // under the drag threshold
        {3, Move, {230, 480}, {"B beginDrag", "B drag"}},
        {4, Move, {100, 480}, {"B exit", "A enter", "B drag"}},  // left B: drags still reach it
        {4, Move, {270, 780}, {"A exit", "Z enter", "B drag"}},  // a held drag enters the zone
        {5, Move, {270, 780}, {}},
        {6, Up, {270, 780}, {"B up", "B endDrag"}},  // released away from B: no click
        {7, Hover, {320, 480}, {"Z exit", "B enter"}},
        {1, Down, {320, 480}, {"B down"}},
        {6, Up, {320, 480}, {"B up", "B click"}},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE("row " + std::to_string(f.row) + " at " + std::to_string(f.at.x) + "," +
                     std::to_string(f.at.y));
        switch (f.action) {
            case Down:
                game.Press(f.at);
                break;
            case Move:
                game.MoveTo(f.at);
                break;
            case Up:
                game.Release(f.at);
                break;
            case Hover:
                game.platform().SetPointer(f.at, false);
                game.Step();
                break;
        }
        EXPECT_EQ(Take(), f.expected);
    }
}

TEST_F(EventSystemTest, AHiddenZoneReceivesNothingAndLetsThePointerThrough) {
    game.scene().FindObject("Z")->SetActive(false);
    game.Press({300, 480});
    game.MoveTo({300, 600});
    game.MoveTo({300, 780});  // where the zone would be
    game.Release({300, 780});
    EXPECT_EQ(Take(), (Lines{"B enter", "B down", "B exit", "B beginDrag", "B drag", "B drag",
                             "B up", "B endDrag"}));

    // A disabled graphic is not hit either: B's press falls through to A.
    game.scene().FindObject("B")->GetComponent<Image>()->SetEnabled(false);
    game.Press({200, 480});
    EXPECT_EQ(Take(), (Lines{"A enter", "A down"}));
    EXPECT_EQ(events().Raycast({200, 480}), game.scene().FindObject("A"));
    EXPECT_EQ(events().Raycast({500, 100}), nullptr);
}

TEST_F(EventSystemTest, NotificationsBubbleToTheFirstHandlerAndReachEveryHandlerThere) {
    // A label without handlers on top of B passes B's notifications up to B; and every
    // handler component on the receiving object hears them, in component order.
    SceneObject& b = *game.scene().FindObject("B");
    Lines second;
    b.AddComponent<PointerLog>(second);
    SceneObject& label = Element("Label", {0, 0}, {100, 100}, &b);
    game.Step();
    EXPECT_EQ(events().Raycast({270, 480}), &label);
    game.Press({270, 480});
    game.Release({270, 480});
    EXPECT_EQ(Take(), (Lines{"B enter", "B down", "B up", "B click"}));
    EXPECT_EQ(second, (Lines{"B enter", "B down", "B up", "B click"}));
}

TEST_F(EventSystemTest, AnElementHiddenDuringAPressGetsNoRelease) {
    game.Press({300, 480});
    game.scene().FindObject("B")->SetActive(false);
    game.Release({300, 480});
    EXPECT_EQ(Take(), (Lines{"B enter", "B down"}));
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TheFirstTouchIsOverAnElementOnlyWhileAFingerIsDown) {
    struct Case {
        const char* name;
        Vector2 at;
        bool held;
        bool over;
    };
    const Case cases[] = {
        {"no touch, hovering over B", {300, 480}, false, false},
        {"touch over B", {300, 480}, true, true},
        {"touch over the zone", {270, 780}, true, true},
        {"touch over nothing", {500, 100}, true, false},
        {"touch on B's edge", {370, 580}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.platform().SetPointer(c.at, c.held);
        game.Step();
        EXPECT_EQ(events().IsTouchOverGameObject(), c.over);
        EXPECT_FALSE(events().IsTouchOverGameObject(1)) << "one finger only";
        game.Release(c.at);
        EXPECT_FALSE(events().IsTouchOverGameObject()) << "lifted";
    }
}

TEST_F(EventSystemTest, PointerDataCarriesPositionsAndTargets) {
    struct Probe : Component, IDragHandler, IPointerDownHandler {
        PointerEventData last;
        void OnPointerDown(const PointerEventData& d) override { last = d; }
        void OnDrag(const PointerEventData& d) override { last = d; }
    };
    SceneObject& a = *game.scene().FindObject("A");
    auto& probe = a.AddComponent<Probe>();
    game.Press({100, 400});
    EXPECT_EQ(probe.last.pointerPress.get(), &a);
    game.MoveTo({150, 420});
    game.MoveTo({300, 700});
    EXPECT_EQ(probe.last.position, Vector2(300, 700));
    EXPECT_EQ(probe.last.delta, Vector2(150, 280));
    EXPECT_EQ(probe.last.pressPosition, Vector2(100, 400));
    EXPECT_EQ(probe.last.pointerDrag.get(), &a);
    EXPECT_EQ(probe.last.pointerEnter.get(), nullptr);  // over nothing now
    EXPECT_TRUE(probe.last.dragging);
}

}  // namespace
}  // namespace engine::testing
