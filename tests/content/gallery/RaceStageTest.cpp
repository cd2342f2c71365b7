// The "race" stage: the buttons feed the player's bar through the HUD's handler and the bots'
// through their setter, and the first-place marker follows the leader; Reset starts the race
// again, with nobody marked.
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

using RaceStageTest = GalleryScenario;

TEST_F(RaceStageTest, TheMarkerFollowsTheLeaderAndAResetStartsTheRaceAgain) {
    Open("race");
    Wait(0.2);
    EXPECT_EQ(At("gallery.race.firstPlace"), -1) << "everybody at 0";

    Tap("ui:You +");
    Wait(0.6);
    EXPECT_EQ(At("gallery.race.values"), json::parse("[0.1, 0, 0, 0]"));
    EXPECT_EQ(At("gallery.race.firstPlace"), 0);

    Tap("ui:Bot 2 +");
    Tap("ui:Bot 2 +");
    Wait(0.6);
    EXPECT_EQ(At("gallery.race.values"), json::parse("[0.1, 0, 0.2, 0]"));
    EXPECT_EQ(At("gallery.race.firstPlace"), 2);

    Tap("ui:Bot 1 +");
    Tap("ui:Bot 1 +");
    Wait(0.6);
    EXPECT_EQ(At("gallery.race.firstPlace"), 1) << "a tie: the earlier bar takes it";

    Tap("ui:Reset");
    Wait(0.2);
    EXPECT_EQ(At("gallery.race.values"), json::parse("[0, 0, 0, 0]"));
    EXPECT_EQ(At("gallery.race.firstPlace"), -1) << "nobody leads a race that starts again";
    EXPECT_EQ(At("gallery.race.markers"), json::parse("[false, false, false, false]"));

    Tap("ui:You +");
    Wait(0.6);
    EXPECT_EQ(At("gallery.race.firstPlace"), 0);
    EXPECT_EQ(At("gallery.race.markers"), json::parse("[true, false, false, false]"));
}

}  // namespace
}  // namespace gallery_scenario
