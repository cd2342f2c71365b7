// The HUD's parts on their own: the level label, the counters, the progress bars.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/LevelProgressController.h"
#include "ui/LevelText.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"

namespace {

TEST(LevelTextTest, ShowsLvAndTheNumberInPlainDecimal) {
    engine::testing::Harness h;
    engine::SceneObject& o = h.scene().CreateObject("Label");
    auto& text = o.AddComponent<engine::Text>();
    auto& label = o.AddComponent<LevelText>();
    label._levelText = &text;
    const std::pair<int, const char*> cases[] = {{1, "Lv. 1"}, {10, "Lv. 10"}, {1234, "Lv. 1234"}};
    // One label serves all cases, so each call must replace the text: appending would give "Lv.
    // 1Lv. 10" in the second round. The 1234 case rules out a thousands separator.
    for (const auto& [n, shown] : cases) {
        label.SetLevelIndex(n);
        EXPECT_EQ(text.text(), shown);
    }
}

// Starts with an empty group and lets each test add the counters it needs. The group must exist
// first, because Counter hangs every new object below it.
class ScoreGroupTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    ScoreGroupUIController* group = nullptr;
    ScoreUIController* Counter(ScoreType type, const char* name) {
        engine::SceneObject& o = h.scene().CreateObject(name, &group->transform());
        auto& c = o.AddComponent<ScoreUIController>();
        c.type = type;
        // The text sits on the counter's own object and the icon on a child, so each counter has
        // its own pair and a write to the wrong one is noticed.
        c._scoreText = &o.AddComponent<engine::Text>();
        c._imageTransform = &h.scene().CreateObject("Icon", &o.transform());
        return &c;
    }
    void SetUp() override {
        group = &h.scene().CreateObject("Scores").AddComponent<ScoreGroupUIController>();
    }
};

TEST_F(ScoreGroupTest, TheFirstCounterOfAKindWinsAndAMissingKindChangesNothing) {
    ScoreUIController* first = Counter(ScoreType::Coin, "A");
    ScoreUIController* second = Counter(ScoreType::Coin, "B");
    ScoreUIController* wood = Counter(ScoreType::Wood, "C");
    // Called after the three counters are in place, so that the group can find them among its
    // children. The order A, B, C decides which Coin counter is the first.
    group->CollectScoreUIs();
    ASSERT_EQ(group->_scoreUIControllers.size(), 3u);

    group->SetScoreText(ScoreType::Coin, "42");
    // No counter is of this kind, so the call must pass quietly and leave every text alone.
    group->SetScoreText(ScoreType::Gem, "7");
    EXPECT_EQ(first->_scoreText->text(), "42");
    EXPECT_EQ(second->_scoreText->text(), "");
    EXPECT_EQ(wood->_scoreText->text(), "");
    EXPECT_EQ(group->GetScoreTransform(ScoreType::Coin), first->ImageTransform());
    // A kind without a counter yields null, which callers have to check before using the result.
    EXPECT_EQ(group->GetScoreTransform(ScoreType::Heart), nullptr);
}

// Runs once for each state of the default bar's flag, with a fresh scene each time so that no
// earlier choice carries over. The parent is inactive in both rounds, so the default bar is never
// active in the hierarchy. With its own flag on it must be chosen all the same, and with the flag
// off the other bar takes over.
TEST(ProgressHandlerTest, UsesTheDefaultBarOnlyWhenItsOwnFlagIsOn) {
    for (bool defaultActive : {true, false}) {
        engine::testing::Harness h;
        engine::Scene& s = h.scene();
        s.Build("HUD", [&](engine::SceneObject& root) {
            engine::SceneObject& hiddenParent = s.CreateObject("Parent", &root.transform());
            hiddenParent.SetActive(false);  // a parent's flag does not count
            engine::SceneObject& a = s.CreateObject("Default", &hiddenParent.transform());
            // Set inside the builder, before the handler is added, so the flag is settled when the
            // handler makes its choice.
            a.SetActive(defaultActive);
            engine::SceneObject& b = s.CreateObject("Multi", &root.transform());
            auto& da = a.AddComponent<LevelProgressController>();
            da._levelSlider = &a.AddComponent<engine::Slider>();
            auto& mb = b.AddComponent<LevelProgressController>();
            mb._levelSlider = &b.AddComponent<engine::Slider>();
            auto& handler = root.AddComponent<MainPlayerProgressHandler>();
            handler._defaultProgressController = &da;
            handler._multiplayerProgressController = &mb;
        });
        auto* handler = s.FindObjectOfType<MainPlayerProgressHandler>();
        auto* chosen = handler->_currentProgressController.get();
        // Compared by name because the references to both bars ended with the builder.
        EXPECT_EQ(chosen->gameObject().name(), defaultActive ? "Default" : "Multi");
        // A value other than zero, so that the Reset below has something to clear.
        handler->SetProgress(0.25f, false);
        EXPECT_FLOAT_EQ(handler->GetProgress(), 0.25f);
        handler->Reset();
        EXPECT_FLOAT_EQ(handler->GetProgress(), 0.0f);
    }
}

}  // namespace
