// The race progress group: the first-place marker (nobody at 0, the leader found within five
// frames, ties, an overtaking in one frame, a marker that never leaves), the bots' setter
// leaving the player's bar out, the colours, and the HUD's handler feeding the player's bar
// when its default bar is inactive.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/support/Harness.h"
#include "ui/BotProgressGroupValueSetter.h"
#include "ui/LevelProgressController.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/ProgressColorChanger.h"
#include "ui/ProgressFirstPlaceChanger.h"
#include "ui/ProgressGroupColorChanger.h"
#include "ui/ProgressGroupFirstPlaceHandler.h"

namespace {

using engine::Color;

// Matched to the bars by index, so the order here must follow the order in which SetUp creates
// them.
const Color kColors[] = {Color::Hex(0x2ECC71), Color::Hex(0xEE5253), Color::Hex(0x54A0FF),
                         Color::Hex(0xFF9F43)};

// Borrowed pointers to the parts of one bar, filled in by AddBar. Exactly one of `first` and
// `other` is expected to be active at a time.
struct Bar {
    LevelProgressController* progress = nullptr;
    engine::SceneObject* first = nullptr;
    engine::SceneObject* other = nullptr;
    engine::Image* images[3] = {};
};

class RaceGroupTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    std::vector<Bar> bars;  // the player's first
    ProgressGroupFirstPlaceHandler* handler = nullptr;
    MainPlayerProgressHandler* hud = nullptr;

    // No frame is stepped here. Tests that read the colours or the bots' list right away therefore
    // rely on the components having done that work by the time Build returns.
    void SetUp() override {
        engine::Scene& s = h.scene();
        s.Build("HUD", [&](engine::SceneObject& root) {
            // The single-player bar, switched off in this layout.
            engine::SceneObject& single = s.CreateObject("SingleBar", &root.transform());
            auto& singleBar = single.AddComponent<LevelProgressController>();
            singleBar._levelSlider = &single.AddComponent<engine::Slider>();
            // This is what makes the HUD handler turn to its multiplayer controller; with the
            // default bar active, the last test's expectation of bars[0] would lose its ground.
            single.SetActive(false);

            engine::SceneObject& group = s.CreateObject("Race", &root.transform());
            // Creation order is the hierarchy order, which decides ties, colours and which bar
            // counts as the player's.
            for (int i = 0; i < 4; ++i) bars.push_back(AddBar(group, i));
            auto& colours = group.AddComponent<ProgressGroupColorChanger>();
            colours._colors.assign(std::begin(kColors), std::end(kColors));
            handler = &group.AddComponent<ProgressGroupFirstPlaceHandler>();
            group.AddComponent<BotProgressGroupValueSetter>();

            hud = &root.AddComponent<MainPlayerProgressHandler>();
            hud->_defaultProgressController = &singleBar;
            hud->_multiplayerProgressController = bars[0].progress;
        });
    }
    // Builds one complete bar under the group: slider, three coloured images and the two place
    // indicators. The group's components are added after all four bars exist.
    Bar AddBar(engine::SceneObject& group, int i) {
        engine::Scene& s = h.scene();
        Bar bar;
        engine::SceneObject& o = s.CreateObject("Bar" + std::to_string(i), &group.transform());
        bar.progress = &o.AddComponent<LevelProgressController>();
        bar.progress->_levelSlider = &o.AddComponent<engine::Slider>();
        for (engine::Image*& image : bar.images)
            image = &s.CreateObject("Part", &o.transform()).AddComponent<engine::Image>();
        auto& colour = o.AddComponent<ProgressColorChanger>();
        colour._progressFillImage = bar.images[0];
        colour._progressPositionIndicator = bar.images[1];
        colour._progressPositionSecondaryIndicator = bar.images[2];
        bar.first = &s.CreateObject("First", &o.transform());
        bar.other = &s.CreateObject("Other", &o.transform());
        auto& place = o.AddComponent<ProgressFirstPlaceChanger>();
        place._firstPlaceIndicator = bar.first;
        place._otherPlaceIndicator = bar.other;
        return bar;
    }
    // Sets the bars at once, without animation, so the next search sees these exact values. A
    // shorter list leaves the remaining bars as they were; more than four values would index past
    // `bars`.
    void Set(const std::vector<float>& values) {
        for (size_t i = 0; i < values.size(); ++i) bars[i].progress->SetProgress(values[i], false);
    }
    // The bars showing the first-place indicator; each shows exactly one of its two.
    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (size_t i = 0; i < bars.size(); ++i) {
            // Checked on every call, so each test that asks for the marked bars also proves that
            // no bar shows both indicators or neither.
            EXPECT_NE(bars[i].first->activeSelf(), bars[i].other->activeSelf()) << "bar " << i;
            if (bars[i].first->activeSelf()) marked.push_back(static_cast<int>(i));
        }
        return marked;
    }
    // Runs to the frame after the next leader search.
    void StepPastSearch() {
        // Always steps at least once, so a call made on a search frame goes on to the next one:
        // with an interval of five, frame 10 leads to frame 15. Without that, values just set
        // could be judged before any search had read them.
        do h.Step();
        while (h.frame() % ProgressGroupFirstPlaceHandler::kFramesBetweenSearches != 0);
    }
};

TEST_F(RaceGroupTest, NobodyIsMarkedWhileEveryBarIsAtOrBelowFiveHundredths) {
    // The second set puts two bars exactly on 0.05, which shows that the limit itself does not
    // qualify.
    for (const auto& values : {std::vector<float>{0, 0, 0, 0}, {0.05f, 0.05f, 0, 0.02f}}) {
        Set(values);
        // Any twelve consecutive frames hold at least two multiples of five, so the values are
        // searched more than once.
        h.Step(12);
        EXPECT_TRUE(Marked().empty());
        EXPECT_EQ(handler->_currentFirstPlaceIndex, -1);
    }
}

TEST_F(RaceGroupTest, ThePlayerReachingSixHundredthsIsMarkedWithinFiveFrames) {
    // Each offset starts at another point of the five-frame cycle: offset 0 has the longest wait,
    // five frames, and offset 4 the shortest, one.
    for (int offset = 0; offset < 5; ++offset) {
        SCOPED_TRACE(offset);
        Set({0, 0, 0, 0});
        // The marker does not go away when the bars drop to 0, so the previous round's result is
        // undone by hand, the index and the indicators together.
        handler->_currentFirstPlaceIndex = -1;
        for (Bar& bar : bars) bar.first->SetActive(false), bar.other->SetActive(true);
        StepPastSearch();
        h.Step(offset);
        // Goes through the HUD handler instead of Set, so the path from the HUD to the player's
        // bar is covered too. 0.06 lies just above the limit of 0.05.
        hud->SetProgress(0.06f, false);
        int frames = 0;
        while (Marked().empty() && frames < 10) h.Step(), ++frames;
        // The loop above gives up after ten frames, so a marker that never appears fails here
        // instead of hanging the test.
        EXPECT_LE(frames, 5);
        EXPECT_GE(frames, 1) << "marked by a search, not at once";
        EXPECT_EQ(Marked(), std::vector<int>{0});
    }
}

TEST_F(RaceGroupTest, OnATieTheBarEarlierInTheHierarchyKeepsOrTakesTheMarker) {
    struct Case {
        std::vector<float> before, after;
        int marked;
    };
    // The cases share one scene and the marker carries over. The third therefore starts with bar 1
    // still marked although every bar is at 0, and bar 0 has to take it from there.
    const Case cases[] = {
        {{0.5f, 0.2f, 0, 0}, {0.5f, 0.2f, 0, 0.5f}, 0},  // keeps
        {{0.1f, 0, 0.5f, 0}, {0.1f, 0.5f, 0.5f, 0}, 1},  // takes
        {{0, 0, 0, 0}, {0.3f, 0.3f, 0.3f, 0.3f}, 0},
    };
    for (const Case& c : cases) {
        Set(c.before);
        StepPastSearch();
        Set(c.after);
        // The second search decides the tie; the first one only settled who held the marker before
        // it.
        StepPastSearch();
        EXPECT_EQ(Marked(), std::vector<int>{c.marked});
        EXPECT_EQ(handler->_currentFirstPlaceIndex, c.marked);
    }
}

TEST_F(RaceGroupTest, AnOvertakingBotTakesTheMarkerInTheSameFrameAndItNeverLeavesAgain) {
    Set({0.4f, 0.3f, 0, 0});
    StepPastSearch();
    ASSERT_EQ(Marked(), std::vector<int>{0});
    // Bar 2 passes the leader right after a search, so the next one falls on the last of the five
    // frames below. Until then the old leader may stay marked, but there must be one marker in
    // every frame.
    Set({0.4f, 0.3f, 0.45f, 0});
    for (int i = 0; i < 5; ++i) {
        h.Step();
        const std::vector<int> marked = Marked();
        ASSERT_EQ(marked.size(), 1u) << "never none, never two";
        if (h.frame() % 5 == 0) {
            EXPECT_EQ(marked, std::vector<int>{2});
        }
    }
    // No bar is above the limit any more, yet ten frames with two searches leave bar 2 marked.
    Set({0, 0, 0, 0});
    h.Step(10);
    EXPECT_EQ(Marked(), std::vector<int>{2}) << "the marker stays once shown";
}

TEST_F(RaceGroupTest, TheBotSetterLeavesThePlayersBarOut) {
    auto* bots = BotProgressGroupValueSetter::Instance();
    ASSERT_NE(bots, nullptr);
    // Four bars less the player's. Bot n is therefore bars[n + 1]: bot 0 drives bar 1 and bot 2
    // drives bar 3.
    ASSERT_EQ(bots->_botProgressControllers.size(), 3u);
    bots->SetProgress(0, 0.5f, true);
    bots->SetProgress(3, 0.9f, false);  // no fourth bot: nothing
    EXPECT_FLOAT_EQ(bars[1].progress->GetProgress(), 0) << "animated";
    // Long enough for the animated change to finish; the player's bar must still be at 0 then.
    h.StepSeconds(0.52f);
    EXPECT_FLOAT_EQ(bars[1].progress->GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(bars[0].progress->GetProgress(), 0);
    bots->SetProgress(2, 0.7f, false);
    EXPECT_FLOAT_EQ(bars[3].progress->GetProgress(), 0.7f);
    bots->Reset();
    for (const Bar& bar : bars) EXPECT_FLOAT_EQ(bar.progress->GetProgress(), 0);
}

TEST_F(RaceGroupTest, EachBarTakesItsColourAndTheHudFeedsTheFirstBar) {
    for (size_t i = 0; i < bars.size(); ++i)
        for (const engine::Image* image : bars[i].images)
            EXPECT_EQ(image->color(), kColors[i]) << "bar " << i;
    // The handler has picked its controller already, before any progress was set and without a
    // frame.
    EXPECT_EQ(hud->_currentProgressController.get(), bars[0].progress);
    hud->SetProgress(0.25f, false);
    EXPECT_FLOAT_EQ(bars[0].progress->GetProgress(), 0.25f);
}

}  // namespace
