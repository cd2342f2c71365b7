// The shipped catalogue: what each entry carries, the rotation past its end, and how the
// tutorials' HUD changes carry over to the levels after them.
#include <set>
#include <typeindex>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/Random.h"
#include "flow/LevelManager.h"
#include "opponent/LevelScript.h"
#include "tests/content/GameScenario.h"
#include "tests/content/ScriptCases.h"
#include "util/TypeName.h"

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

TEST_F(Catalogue, EveryEntryTheTutorialsFirstHasSixCellsASideAndItsStartingHome) {
    ASSERT_EQ(game.catalogue.size(), static_cast<size_t>(content::kCatalogueSize));
    for (int i = 0; i < content::kCatalogueSize; ++i) {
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
        Load(content::kCatalogueSize + i % 2);
        const int entry = At("level.entry").get<int>();
        ASSERT_GE(entry, content::kFirstAuthoredEntry);
        ASSERT_LT(entry, content::kCatalogueSize);
        ASSERT_NE(entry, previous);
        previous = entry;
        seen.insert(entry);
    }
    EXPECT_EQ(seen.size(),
              static_cast<size_t>(content::kCatalogueSize - content::kFirstAuthoredEntry));
}

// A script added to the catalogue without its row in the script tests (ScriptCases.h) fails
// here: every level script the catalogue's entries carry is of a class that some row builds.
TEST_F(Catalogue, EveryLevelScriptOfTheCatalogueHasItsRowInTheScriptTests) {
    engine::Scene rows;  // never run: a script acts only in its updates
    std::set<std::type_index> withRows;
    for (const ScriptCase& row : kScripts) {
        engine::SceneObject& holder = rows.CreateObject(row.name);
        row.script(holder);
        withRows.insert(typeid(*holder.GetComponent<LevelScript>()));
    }
    size_t scripted = 0;
    for (int i = 0; i < content::kCatalogueSize; ++i) {
        Load(i);
        for (const LevelScript* script : h.scene().FindObjectsOfType<LevelScript>()) {
            ++scripted;
            EXPECT_TRUE(withRows.count(typeid(*script)))
                << "entry " << i << ": " << TarnGames::ShortTypeName(typeid(*script));
        }
    }
    EXPECT_GE(scripted,
              static_cast<size_t>(content::kCatalogueSize - content::kFirstAuthoredEntry));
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
