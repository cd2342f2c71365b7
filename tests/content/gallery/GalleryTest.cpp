// The gallery's own promises, for every stage in its list: each opens from the list by a tap,
// every button it shows is reachable by its name, and the back button and Escape take it down.
#include <cmath>
#include <set>

#include "content/automation/UiTargets.h"
#include "content/gallery/GalleryStage.h"
#include "content/gallery/StageBuilder.h"
#include "content/gallery/StageList.h"
#include "engine/ui/Button.h"
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using content::gallery::GalleryStages;

// The shown buttons of the gallery, in hierarchy order.
std::vector<const engine::SceneObject*> ShownButtons(const engine::SceneObject& root) {
    std::vector<const engine::SceneObject*> out;
    for (const engine::Button* button : root.GetComponentsInChildren<engine::Button>())
        if (button->gameObject().activeInHierarchy()) out.push_back(&button->gameObject());
    return out;
}

// The paths of the numbers in `v` that are not finite.
void NotFinite(const json& v, const std::string& path, std::vector<std::string>& out) {
    if (v.is_number_float() && !std::isfinite(v.get<double>())) out.push_back(path);
    if (v.is_structured())
        for (const auto& [key, item] : v.items()) NotFinite(item, path + "." + key, out);
}

class GalleryTest : public GalleryScenario {
  protected:
    // Moves the pointer to "ui:NAME" and says whether it landed on the middle of `element`,
    // inside the screen.
    bool Reaches(const engine::SceneObject& element) {
        Do(R"({"move": "ui:)" + element.name() + R"("})");
        const auto centre = content::ElementCentre(&element);
        const engine::Vector2 at = h.app().pointerPosition();
        return centre && *centre == at && at.x >= 0 && at.y >= 0 &&
               at.x <= static_cast<float>(h.scene().screen().width) &&
               at.y <= static_cast<float>(h.scene().screen().height);
    }
};

TEST_F(GalleryTest, TheListShowsOneButtonPerStageAndNoStageIsOpen) {
    EXPECT_TRUE(At("gallery.stage").is_null());
    json names = json::array();
    for (const auto* stage : GalleryStages()) names.push_back(stage->name);
    EXPECT_EQ(At("gallery.stages"), names);
    const auto buttons = ShownButtons(gallery->canvasObject());
    ASSERT_EQ(buttons.size(), GalleryStages().size());
    for (const auto* button : buttons) EXPECT_TRUE(Reaches(*button)) << button->name();
}

TEST_F(GalleryTest, EveryStageOpensByATapAndEachOfItsButtonsIsReachableByName) {
    for (const auto* stage : GalleryStages()) {
        SCOPED_TRACE(stage->name);
        Open(stage->name);
        const auto buttons = ShownButtons(gallery->canvasObject());
        std::set<std::string> names;
        for (const auto* button : buttons) {
            EXPECT_TRUE(names.insert(button->name()).second) << "two buttons " << button->name();
            EXPECT_TRUE(Reaches(*button)) << button->name();
        }
        EXPECT_TRUE(names.count("Back"));
        // Every command once, as a person trying the stage would; the stage stays open.
        for (const auto* button : buttons)
            if (button->name() != "Back") Tap("ui:" + button->name());
        Wait(0.5);
        EXPECT_EQ(At("gallery.stage"), stage->name);

        Tap("ui:Back");
        EXPECT_TRUE(At("gallery.stage").is_null());
        EXPECT_EQ(Dump()["gallery"].size(), 2u) << "the stage's sections went with it";
        EXPECT_EQ(h.scene().FindObject(std::string("Stage:") + stage->name), nullptr);
    }
}

TEST(CommandLabelTest, ALongCommandGoesOntoTwoLinesAtTheCapitalNearestItsMiddle) {
    // The button's label box is 294 canvas units wide, a bold glyph about 0.6 of the type.
    struct Case {
        const char* command;
        const char* label;
        float type;
    };
    const Case cases[] = {
        {"Reset", "Reset", 38},
        {"AddSmallTrauma", "AddSmallTrauma", 35},  // 14 characters still fit in one line
        {"AddMiddleTrauma", "AddMiddle\nTrauma", 38},
        {"ShowSimpleMessage", "ShowSimple\nMessage", 38},
        {"ShowMessageSentences", "ShowMessage\nSentences", 38},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", 24.5f},  // nowhere to break it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        float type = 0;
        EXPECT_EQ(content::gallery::StageBuilder::CommandLabel(c.command, type), c.label);
        EXPECT_NEAR(type, c.type, 0.05f);
    }
}

// A pointer flung far past the screen's edges (a script's or a broken driver's), pressed and
// dragged there on every stage, and the stage's buttons (Reset among them) tried afterwards:
// every number the stage shows stays a number.
TEST_F(GalleryTest, APointerFarOffTheScreenLeavesEveryNumberOfEveryStageFinite) {
    for (const auto* stage : GalleryStages()) {
        SCOPED_TRACE(stage->name);
        Open(stage->name);
        Do(R"({"press": {"x": -1e300, "y": 1e300}})");
        Do(R"({"move": {"x": 1e300, "y": -1e300}, "seconds": 0.5})");
        Do(R"({"move": {"x": 270, "y": 300}, "seconds": 0.5})");
        Do(R"({"move": {"x": -1e300, "y": -1e300}, "seconds": 0.5})");
        Do(R"({"release": {"x": 1e300, "y": 1e300}})");
        Wait(0.5);
        std::vector<std::string> bad;
        NotFinite(Dump()["gallery"], "gallery", bad);
        EXPECT_TRUE(bad.empty()) << "after the drag: " << ::testing::PrintToString(bad);
        for (const auto* button : ShownButtons(gallery->canvasObject()))
            if (button->name() != "Back") Tap("ui:" + button->name());
        Wait(0.5);
        bad.clear();
        NotFinite(Dump()["gallery"], "gallery", bad);
        EXPECT_TRUE(bad.empty()) << "after its buttons: " << ::testing::PrintToString(bad);
        Tap("ui:Back");
    }
}

TEST_F(GalleryTest, EscapeTakesTheStageDownThenAsksToQuit) {
    const std::string first = GalleryStages().front()->name;
    Open(first);
    Do(R"({"key": "Escape"})");
    EXPECT_TRUE(At("gallery.stage").is_null());
    EXPECT_EQ(quits, 0);
    // The list is back: its buttons answer again, and the stage opens anew.
    Open(first);
    Do(R"({"key": "Escape"})");
    Do(R"({"key": "Escape"})");
    EXPECT_EQ(quits, 1);
}

TEST_F(GalleryTest, AHiddenListButtonIsNoTarget) {
    const std::string first = GalleryStages().front()->name;
    Open(first);
    const auto result = Try(R"({"tap": "ui:)" + first + R"("})");
    EXPECT_EQ(result.status, engine::automation::StepResult::Status::Error);
    EXPECT_NE(result.message.find("unknown or not on screen"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace gallery_scenario
