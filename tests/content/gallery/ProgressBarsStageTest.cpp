// The "progress bars" stage: each column of commands drives its own bar, and the bars behave
// as a person sees them: the two-layer bar's back layer trails a drop, the one-layer bar moves
// at once, the ring's arc follows its value and it pops out and in.
#include "tests/content/gallery/GalleryScenario.h"

namespace gallery_scenario {
namespace {

class ProgressBarsStageTest : public GalleryScenario {
  protected:
    float Num(const std::string& path) const { return At("gallery.bars." + path).get<float>(); }
};

TEST_F(ProgressBarsStageTest, EachColumnDrivesItsOwnBar) {
    Open("progress bars");
    Wait(0.3);  // the ring's pop-in
    EXPECT_EQ(At("gallery.bars.ring.rise"), 1.0);
    EXPECT_EQ(At("gallery.bars.twoLayers.backShown"), true);
    EXPECT_EQ(At("gallery.bars.oneLayer.backShown"), false);

    Tap("ui:Two Decrement");
    EXPECT_EQ(At("gallery.bars.twoLayers.value"), 0.2);
    EXPECT_EQ(At("gallery.bars.twoLayers.front"), 0.2) << "the front layer drops at once";
    EXPECT_EQ(At("gallery.bars.twoLayers.back"), 0.5) << "the back one waits";
    EXPECT_EQ(At("gallery.bars.oneLayer.value"), 0.5) << "the other bars stay";
    EXPECT_EQ(At("gallery.bars.ring.value"), 0.75);
    Wait(0.8);
    EXPECT_EQ(At("gallery.bars.twoLayers.back"), 0.2);

    Tap("ui:One Increment");
    Wait(0.1);
    EXPECT_GT(Num("oneLayer.front"), 0.55f) << "no delay in one-layer mode";
    Wait(0.4);
    EXPECT_EQ(At("gallery.bars.oneLayer.front"), 0.8);

    Tap("ui:Ring Decrement");
    Wait(0.6);
    EXPECT_EQ(At("gallery.bars.ring.value"), 0.45);
    EXPECT_EQ(At("gallery.bars.ring.arc"), 198.0);
}

TEST_F(ProgressBarsStageTest, HideAndShowPopTheBarsOutAndIn) {
    Open("progress bars");
    Tap("ui:Ring Hide");
    Tap("ui:Two Hide");
    Wait(0.5);
    EXPECT_EQ(At("gallery.bars.ring.shown"), false);
    EXPECT_EQ(At("gallery.bars.ring.scale"), 0.0);
    EXPECT_EQ(At("gallery.bars.ring.rise"), 0.0);
    EXPECT_EQ(At("gallery.bars.twoLayers.shown"), false);
    EXPECT_EQ(At("gallery.bars.twoLayers.labelSeen"), false) << "its label goes with it";
    EXPECT_EQ(At("gallery.bars.oneLayer.shown"), true);
    EXPECT_EQ(At("gallery.bars.oneLayer.labelSeen"), true);

    Tap("ui:Ring Show");
    Tap("ui:Two Show");
    Wait(0.5);
    EXPECT_EQ(At("gallery.bars.ring.shown"), true);
    EXPECT_EQ(At("gallery.bars.ring.rise"), 1.0);
    EXPECT_EQ(At("gallery.bars.twoLayers.shown"), true);
    EXPECT_EQ(At("gallery.bars.twoLayers.scale"), 1.0);
    EXPECT_EQ(At("gallery.bars.twoLayers.labelSeen"), true);
}

}  // namespace
}  // namespace gallery_scenario
