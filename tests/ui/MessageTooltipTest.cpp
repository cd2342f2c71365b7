/*
 * Checks the tooltip's scale, text and sequence lengths against a clock stepped in frames of 0.01
 * s. The fixture puts a Text under the tooltip's object, and the tests read the scale as the stage
 * reached: 0 is hidden, 1.3 is fully shown. Lengths are read straight from the built sequence,
 * while timeline checks step to moments just before or after a boundary, so that a shifted stage
 * shows up.
 */
#include "ui/MessageTooltip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/TestMessageTooltip.h"

namespace {

class MessageTooltipTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    MessageTooltip* tooltip = nullptr;
    engine::Text* text = nullptr;

    void SetUp() override {
        h.scene().Build("Message", [&](engine::SceneObject& root) {
            text = &h.scene().CreateObject("Text", &root.transform()).AddComponent<engine::Text>();
            tooltip = &root.AddComponent<MessageTooltip>();
            tooltip->_messageText = text;
        });
        h.Step();
    }
    float scale() const { return tooltip->transform().localScale().x; }
    // Runs to `t` seconds after `start`.
    void At(float start, float t) { h.StepSeconds(start + t - h.time()); }
};

TEST_F(MessageTooltipTest, StartsAtScaleZero) {
    EXPECT_EQ(scale(), 0);
}

// With the defaults: 0.2 s pop-in, 0.3 s pause, 0.4 s typing, 1.7 s reading, 0.2 s pop-out.
TEST_F(MessageTooltipTest, AFiveCharacterMessageFollowsItsTimeline) {
    // Text left from before makes the empty string expected below prove that building the sequence
    // cleared it.
    text->SetText("old");
    const std::vector<std::string> messages = {"Hello"};
    const float start = h.time();
    const engine::tween::Sequence sequence = tooltip->ShowMessageSequence(messages);
    EXPECT_EQ(scale(), 0) << "building sets the scale";
    EXPECT_EQ(text->text(), "") << "building clears the text";
    EXPECT_NEAR(sequence.Duration(), 2.8f, 1e-5f);

    struct Moment {
        float t;
        float scale;  // < 0: between 0 and 1.3
        const char* text;
    };
    // Typing starts at 0.2 + 0.3 = 0.5 s and takes 0.08 s a character, so two are out at 0.66 s.
    // At 2.59 s reading has 0.01 s left; at 2.65 s, inside the pop-out that starts at 2.6 s, the
    // text is already gone.
    const Moment moments[] = {
        {0.21f, 1.3f, ""},      {0.49f, 1.3f, ""}, {0.66f, 1.3f, "He"}, {0.91f, 1.3f, "Hello"},
        {2.59f, 1.3f, "Hello"}, {2.65f, -1, ""},   {2.81f, 0, ""},
    };
    // The moments must rise, because At steps by the difference between the wanted time and the
    // present one.
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.t);
        At(start, m.t);
        if (m.scale >= 0) {
            EXPECT_NEAR(scale(), m.scale, 1e-4f);
        } else {
            EXPECT_GT(scale(), 0.01f);
            EXPECT_LT(scale(), 1.29f);
        }
        EXPECT_EQ(text->text(), m.text);
    }
    EXPECT_FALSE(sequence.IsActive()) << "completed";
}

TEST_F(MessageTooltipTest, AnEmptySequencePopsInPausesAndPopsOut) {
    const float start = h.time();
    const engine::tween::Sequence sequence = tooltip->ShowMessageSequence({});
    // With no message just 0.2 + 0.3 + 0.2 s remain; no typing or reading time is added.
    EXPECT_NEAR(sequence.Duration(), 0.7f, 1e-5f);
    At(start, 0.21f);
    EXPECT_NEAR(scale(), 1.3f, 1e-4f);
    At(start, 0.49f);
    EXPECT_NEAR(scale(), 1.3f, 1e-4f) << "0.3 s of pause";
    At(start, 0.6f);
    EXPECT_LT(scale(), 1.3f);
    At(start, 0.71f);
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(text->text(), "");
}

TEST_F(MessageTooltipTest, TypingTimeCountsCharacters) {
    struct Case {
        const char* message;
        float seconds;
    };
    // At 0.08 s a character, the accented letter is two bytes but counts once, giving 5 * 0.08 =
    // 0.4 s. Markup counts like any other text: 9 * 0.08 = 0.72 s.
    const Case cases[] = {{"", 0}, {"Hello", 0.4f}, {"h\xC3\xA9llo", 0.4f}, {"<b>Hi</b>", 0.72f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_NEAR(tooltip->UpdateMessage(c.message).Duration(), c.seconds, 1e-5f);
    }
}

TEST_F(MessageTooltipTest, ShowAndHideCallTheirCallbackOnceAtTheEnd) {
    int shownCalls = 0, hiddenCalls = 0;
    tooltip->Show([&] { ++shownCalls; });
    // Still inside the 0.2 s pop-in; the next 0.1 s carries it past the end.
    h.StepSeconds(0.15f);
    EXPECT_EQ(shownCalls, 0);
    h.StepSeconds(0.1f);
    EXPECT_EQ(shownCalls, 1);
    EXPECT_NEAR(scale(), 1.3f, 1e-4f);
    tooltip->Hide([&] { ++hiddenCalls; });
    tooltip->Hide();  // no callback: nothing to call
    h.StepSeconds(0.5f);
    // The second Hide neither drops the first one's callback nor makes it run twice.
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_EQ(shownCalls, 1);
    EXPECT_EQ(scale(), 0);
}

TEST_F(MessageTooltipTest, TheSimplePreviewPausesASecondEachSide) {
    auto& preview = h.scene().CreateObject("Preview").AddComponent<TestMessageTooltip>();
    preview._messageTooltip = tooltip;
    preview._simpleMessage = "Hi!";  // 0.24 s of typing
    const float start = h.time();
    preview.ShowSimpleMessage();
    // Pop-in and pause put the start of typing at 0.2 + 1 = 1.2 s and its end at 1.44 s; after
    // another second the pop-out runs from 2.44 to 2.64 s. The four moments lie 0.01 s to either
    // side of these boundaries.
    At(start, 1.19f);
    EXPECT_EQ(text->text(), "");
    At(start, 1.45f);
    EXPECT_EQ(text->text(), "Hi!");
    At(start, 2.43f);
    EXPECT_NEAR(scale(), 1.3f, 1e-4f);
    At(start, 2.65f);
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(text->text(), "Hi!") << "the simple preview leaves its message";
}

}  // namespace
