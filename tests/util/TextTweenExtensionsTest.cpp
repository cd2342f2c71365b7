// Number and text tweens on interface texts, in the scene's tween step.
#include "util/TextTweenExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/TweenSystem.h"
#include "tests/support/Harness.h"

using engine::Text;
using engine::tween::TweenSystem;

namespace {

class TextTweenExtensionsTest : public ::testing::Test {
  protected:
    Text& MakeText() { return game.scene().CreateObject("Label").AddComponent<Text>(); }
    engine::testing::Harness game{0.05f};
};

TEST_F(TextTweenExtensionsTest, NumberTextCountsLinearlyAsPlainDecimals) {
    Text& score = MakeText();
    score.SetText("<b>old</b>");
    TextTweenExtensions::TweenNumberText(score, 1000, 0, 0.5f);
    game.Step(3);  // 0.15 s of 0.5
    EXPECT_EQ(score.text(), "700");
    game.Step(8);
    EXPECT_EQ(score.text(), "0");
    EXPECT_FALSE(TweenSystem::Of(game.scene()).IsTweening(&score));
}

TEST_F(TextTweenExtensionsTest, NumberReportsEveryValueAndMayHaveNoCallback) {
    std::vector<int> values;
    TextTweenExtensions::TweenNumber(0, 100, 0.25f, [&](int v) { values.push_back(v); });
    const auto silent = TextTweenExtensions::TweenNumber(0, 100, 0.25f, nullptr);
    game.Step(6);
    EXPECT_EQ(values, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_FALSE(silent.IsActive()) << "ran to its end without a callback";
}

// The message tooltip's use: the text cleared, then typed with its tags whole; the tween is
// the text's, so stopping the text's tweens stops the typing where it stands.
TEST_F(TextTweenExtensionsTest, TextTypesIntoTheElementAndStopsByTarget) {
    Text& message = MakeText();
    message.SetText("");
    TextTweenExtensions::TweenText(message, "<color=#ff0000>Go</color> now", 0.6f);
    game.Step(2);  // one of six characters
    EXPECT_EQ(message.text(), "<color=#ff0000>G");
    EXPECT_EQ(message.plainText(), "G");
    game.Step(6);
    EXPECT_EQ(message.plainText(), "Go n");
    EXPECT_EQ(TweenSystem::Of(game.scene()).Kill(&message), 1);
    game.Step(10);
    EXPECT_EQ(message.plainText(), "Go n");

    TextTweenExtensions::TweenText(message, "<b>x</b>", 0.2f, false);
    game.Step(5);
    EXPECT_EQ(message.text(), "<b>x</b>") << "without rich text the tags are typed as letters";
}

}  // namespace
