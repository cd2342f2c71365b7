/*
 * Tests a reaction bubble that pops in, stays and fades out around a randomly picked face. The
 * fixture wires a bubble with a face as its child and steps one frame, in which the tooltip builds
 * its map of faces and hides itself. The tests then call Show, directly or through the preview,
 * and step the clock to chosen points of its 1.8 s sequence, reading the scale from the bubble and
 * the alpha from the renderers.
 */
#include "ui/EmojiconTooltip.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Harness.h"
#include "ui/TestEmojiconTooltip.h"

namespace {

using engine::SpriteRenderer;
using Reaction = EmojiconReactionType;

// Faces told apart by their size.
engine::Sprite Face(float size) {
    return engine::Sprite{.size = {size, size}, .shape = engine::SpriteShape::Circle};
}

class EmojiconTooltipTest : public ::testing::Test {
  protected:
    engine::testing::Harness h{0.01f};
    EmojiconTooltip* tooltip = nullptr;
    SpriteRenderer* bubble = nullptr;
    SpriteRenderer* icon = nullptr;

    void SetUp() override {
        h.scene().Build("Tooltip", [&](engine::SceneObject& root) {
            engine::SceneObject& bg = h.scene().CreateObject("Bubble", &root.transform());
            bubble = &bg.AddComponent<SpriteRenderer>();
            icon = &h.scene().CreateObject("Icon", &bg.transform()).AddComponent<SpriteRenderer>();
            tooltip = &root.AddComponent<EmojiconTooltip>();
            tooltip->_messageBg = bubble;
            tooltip->_icon = icon;
            // Pop-in, stay and fade run one after the other: 0.3 + 1.0 + 0.5 = 1.8 s, the
            // sequence's full length.
            tooltip->_showDuration = 0.3f;
            tooltip->_idleDuration = 1.0f;
            tooltip->_hideDuration = 0.5f;
            tooltip->_scaleFactor = 1.5f;
            // Happy has two faces, Sad an entry with none, and Angry no entry at all, so both ways
            // of lacking a face can be tested.
            tooltip->_emojiGroupContainer = {{Reaction::Happy, {Face(1), Face(2)}},
                                             {Reaction::Sad, {}}};
        });
        h.Step();
    }
    bool shown() const { return tooltip->gameObject().activeSelf(); }
    float scale() const { return bubble->transform().localScale().x; }
};

TEST_F(EmojiconTooltipTest, TheFirstFrameBuildsTheMapAndHidesAnEmptyBubble) {
    EXPECT_FALSE(shown());
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(bubble->color().a, 0);
    EXPECT_EQ(icon->color().a, 0);
    EXPECT_EQ(tooltip->_emojiTypeToSpritesDictionary.size(), 2u);
}

TEST_F(EmojiconTooltipTest, PopsInStaysAndFadesOutThenHides) {
    const engine::tween::Sequence sequence = tooltip->Show(Reaction::Happy);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(sequence.Duration(), 1.8f, 1e-5f);
    EXPECT_TRUE(icon->enabled());
    const float faceSize = icon->sprite().size.x;
    EXPECT_TRUE(faceSize == 1 || faceSize == 2);

    // Just past the 0.3 s pop-in, so scale and alpha have reached their full values.
    h.StepSeconds(0.31f);
    EXPECT_NEAR(scale(), 1.5f, 1e-4f);
    EXPECT_NEAR(bubble->color().a, 1, 1e-4f);
    EXPECT_NEAR(icon->color().a, 1, 1e-4f);
    h.StepSeconds(0.95f);  // 1.26 s: still idle
    EXPECT_NEAR(icon->color().a, 1, 1e-4f);
    h.StepSeconds(0.3f);  // 1.56 s: fading, bubble and face together
    // The fade is 0.26 s into its 0.5 s; the wide bounds hold without fixing the ease curve.
    EXPECT_GT(bubble->color().a, 0.01f);
    EXPECT_LT(bubble->color().a, 0.99f);
    EXPECT_NEAR(icon->color().a, bubble->color().a, 1e-5f);
    EXPECT_TRUE(shown());
    h.StepSeconds(0.26f);
    EXPECT_FALSE(shown());
    EXPECT_NEAR(bubble->color().a, 0, 1e-5f);
}

// A face left over from an earlier reaction would be a wrong face, not an empty bubble.
TEST_F(EmojiconTooltipTest, AReactionWithoutFacesShowsTheEmptyBubble) {
    for (const Reaction reaction : {Reaction::Sad, Reaction::Angry}) {
        SCOPED_TRACE(ToString(reaction));
        // Puts a real face on the icon first, so that a leftover would be noticed.
        tooltip->Show(Reaction::Happy);
        h.StepSeconds(0.1f);
        tooltip->Show(reaction);
        EXPECT_FALSE(icon->enabled()) << "the face draws nothing";
        EXPECT_EQ(icon->sprite().texture, nullptr);
        h.StepSeconds(0.31f);
        EXPECT_TRUE(shown());
        EXPECT_NEAR(scale(), 1.5f, 1e-4f) << "the bubble still pops in";
    }
}

TEST_F(EmojiconTooltipTest, ASecondShowRestartsFromNothingAndTheFirstEndIsLost) {
    tooltip->Show(Reaction::Happy);
    h.Step();
    const float afterOneFrame = scale();
    h.StepSeconds(0.1f);
    ASSERT_GT(scale(), afterOneFrame);

    tooltip->Show(Reaction::Happy);
    // Read before any step: Show itself resets scale and alpha.
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(bubble->color().a, 0);
    EXPECT_EQ(icon->color().a, 0);
    h.Step();
    EXPECT_NEAR(scale(), afterOneFrame, 1e-5f) << "the new pop-in runs from scale 0";

    // The first sequence would now be at 0.11 + 0.01 + 1.68 = 1.80 s, while the second is only at
    // 1.69 s. The next 0.12 s takes the second to 1.81 s, past its own end.
    h.StepSeconds(1.8f - 0.1f - 0.02f);  // past the first sequence's end
    EXPECT_TRUE(shown()) << "the killed sequence did not hide the bubble";
    h.StepSeconds(0.12f);
    EXPECT_FALSE(shown());
}

TEST_F(EmojiconTooltipTest, EveryFaceOfTheReactionComesUp) {
    engine::Random::InitState(5);
    std::set<float> sizes;
    for (int i = 0; i < 40; ++i) {
        tooltip->Show(Reaction::Happy);
        // Show picks the face during the call, so no frame is needed between draws.
        sizes.insert(icon->sprite().size.x);
    }
    EXPECT_EQ(sizes, (std::set<float>{1, 2}));
}

TEST_F(EmojiconTooltipTest, ThePreviewLogsTheReactionAndLeavesTheBubbleShown) {
    auto& preview = h.scene().CreateObject("Preview").AddComponent<TestEmojiconTooltip>();
    preview._emojiconTooltip = tooltip;
    preview._testingType = Reaction::Sad;
    engine::testing::LogCapture log;
    preview.ShowTestingType();
    // Beyond 1.8 s the bubble has faded to alpha 0, but its object stays active, unlike after a
    // direct Show.
    h.StepSeconds(1.9f);
    EXPECT_TRUE(log.Contains("Sad is shown"));
    EXPECT_TRUE(shown());
    EXPECT_NEAR(bubble->color().a, 0, 1e-5f);
}

}  // namespace
