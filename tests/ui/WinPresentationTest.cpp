/*
 * Checks the two parts of the win display separately. The text controller draws a praise text from
 * its list, enables the text and pops its scale to about 1.3 and back to 1; hiding turns off the
 * text but not the pop. The particle player starts and stops three sources together with the
 * systems below them. The text tests share a fixture whose Make must be called first, while the
 * particle test builds its own scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "tests/support/Harness.h"
#include "ui/WinAnimPlayer.h"
#include "ui/WinTextController.h"

namespace {

class WinTextTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    engine::WorldText* text = nullptr;
    WinTextController* controller = nullptr;

    // The list is taken by value and moved into the component. The order has a default because
    // just one test looks at it.
    void Make(std::vector<std::string> texts, int order = 7) {
        h.scene().Build("Win", [&](engine::SceneObject& root) {
            text = &root.AddComponent<engine::WorldText>();
            // Disabled from the start, so that an enabled text later is the work of ShowText.
            text->SetEnabled(false);
            controller = &root.AddComponent<WinTextController>();
            controller->_winText = text;
            controller->_orderInLayer = order;
            controller->_winTexts = std::move(texts);
        });
        h.Step();
    }
    float scale() const { return controller->transform().localScale().x; }
};

TEST_F(WinTextTest, GivesTheTextItsDrawingOrderOnCreation) {
    Make({"Great!"}, 12);
    EXPECT_EQ(text->sortingOrder(), 12);
}

TEST_F(WinTextTest, ShowsATextOfTheListAndPopsOnce) {
    Make({"Great!"});
    controller->ShowText();
    EXPECT_EQ(text->text(), "Great!");
    EXPECT_TRUE(text->enabled());
    // Halfway the scale is near its peak; after 1.1 s in all the pop is over and the scale is back
    // at 1.
    h.StepSeconds(0.5f);
    EXPECT_NEAR(scale(), 1.3f, 0.02f);
    h.StepSeconds(0.6f);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
}

TEST_F(WinTextTest, DrawsEveryTextOfTheList) {
    Make({"Great!", "Awesome!", "Superb!"});
    // A fixed seed makes the sixty draws the same in every run, so the test cannot fail by chance.
    engine::Random::InitState(3);
    std::set<std::string> shown;
    for (int i = 0; i < 60; ++i) {
        // No frame passes between the calls: the text is replaced at once, even while the previous
        // pop has barely begun.
        controller->ShowText();
        shown.insert(text->text());
    }
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(WinTextTest, HidingLeavesTheRunningPopAlone) {
    Make({"Great!"});
    controller->ShowText();
    // Still in the rising half of the pop, so a larger scale 0.1 s later means that the tween is
    // running on.
    h.StepSeconds(0.2f);
    controller->HideText();
    EXPECT_FALSE(text->enabled());
    const float hiddenAt = scale();
    h.StepSeconds(0.1f);
    EXPECT_GT(scale(), hiddenAt);
}

TEST_F(WinTextTest, AnEmptyListShowsNothing) {
    Make({});
    // Has to exist before ShowText is called in order to catch its message.
    engine::testing::LogCapture log;
    controller->ShowText();
    EXPECT_FALSE(text->enabled());
    EXPECT_TRUE(log.Contains("no praise texts"));
}

TEST(WinAnimPlayer, StartsAndStopsEverySourceWithItsChildren) {
    engine::testing::Harness h;
    WinAnimPlayer* player = nullptr;
    std::vector<engine::ParticleSystem*> children;
    h.scene().Build("Win", [&](engine::SceneObject& root) {
        player = &root.AddComponent<WinAnimPlayer>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& s = h.scene().CreateObject("Source", &root.transform());
            auto& source = s.AddComponent<engine::ParticleSystem>();
            // Switched off for parents and children alike, so that Play is what starts them.
            source.SetPlayOnAwake(false);
            player->_threeSources[static_cast<size_t>(i)] = &source;
            auto& child = h.scene()
                              .CreateObject("Child", &s.transform())
                              .AddComponent<engine::ParticleSystem>();
            child.SetPlayOnAwake(false);
            // Kept by the test, because the player is given the parents alone; a playing child
            // shows that the call went down the hierarchy.
            children.push_back(&child);
        }
    });
    h.Step();
    player->Play();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(player->_threeSources[i]->isPlaying());
        EXPECT_TRUE(children[i]->isPlaying());
    }
    player->Stop();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(player->_threeSources[i]->isPlaying());
        EXPECT_FALSE(children[i]->isPlaying());
    }
}

}  // namespace
