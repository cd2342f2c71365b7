// The shipped catalogue: what each entry carries, the rotation past its end, and how the
// tutorials' HUD changes carry over to the levels after them.
#include <set>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/Random.h"
#include "flow/LevelManager.h"
#include "tests/content/GameScenario.h"

namespace scenario {
namespace {

// Loads a level from inside a frame's updates, as the panels' buttons do, so that the old
// level is gone at the end of that frame, before the new one's first frame.
struct LevelSwitch : engine::Component {
    int index = -1;

  protected:
    void Update() override {
        if (index < 0) return;
        LevelManager::Instance()->LoadLevel(index);
        index = -1;
    }
};

class Catalogue : public GameScenario {
  protected:
    Catalogue() : GameScenario(0) {
        levelSwitch = &h.scene().CreateObject("LevelSwitch").AddComponent<LevelSwitch>();
        Settle();  // the driver's own first load is behind us
    }
    void Load(int index) {
        levelSwitch->index = index;
        h.Step(2);
    }
    LevelSwitch* levelSwitch = nullptr;
};

TEST_F(Catalogue, TwelveEntriesTheTutorialsFirstAndEveryLevelHasSixCellsASide) {
    ASSERT_EQ(game.catalogue.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        Load(i);
        EXPECT_EQ(At("level.entry"), i);
        EXPECT_EQ(At("player").size(), 6u) << i;
        EXPECT_EQ(At("opponent").size(), 6u) << i;
        // The authored levels place their starting home; the tutorials their own.
        int homes = 0;
        for (const json& cell : At("player")) homes += cell["item"].is_object();
        EXPECT_EQ(homes, 1) << i;
    }
}

TEST_F(Catalogue, PastTheEndTheRotationStaysAmongTheAuthoredLevelsAndNeverRepeats) {
    engine::Random::InitState(11);
    int previous = -1;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        Load(12 + i % 2);
        const int entry = At("level.entry").get<int>();
        ASSERT_GE(entry, 2);
        ASSERT_LE(entry, 11);
        ASSERT_NE(entry, previous);
        previous = entry;
        seen.insert(entry);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST_F(Catalogue, TheFirstTutorialsHintsResetOnALoadUntilTheSecondTutorialRan) {
    ASSERT_EQ(At("hud.hints.toolCreating"), true);
    Load(2);  // the first tutorial's Reset hides its hints
    EXPECT_EQ(At("hud.hints.toolCreating"), false);
    Load(0);
    ASSERT_EQ(At("hud.hints.toolCreating"), true);
    Load(1);  // the second removes one Reset: the first tutorial ran twice, one is left
    EXPECT_EQ(At("hud.hints.toolCreating"), false);
    EXPECT_EQ(At("hud.hints.homeCreating"), true);
    Load(1);  // and the second start removes the other
    Load(2);
    EXPECT_EQ(At("hud.hints.homeCreating"), true);  // nothing resets the hints any more
    EXPECT_EQ(At("hud.buttons.Bomb.shown"), true);  // the HUD shows the shop on every load
}

}  // namespace
}  // namespace scenario
