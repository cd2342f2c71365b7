// The board's templates as the designer ships them: the test level's grids and cells, the cells'
// views, and the three items with their level models, ruin, shield and coin pop.
#include <gtest/gtest.h>

#include <string>

#include "board/BombAnim.h"
#include "board/Cell.h"
#include "board/CellView.h"
#include "board/ConsumableView.h"
#include "board/EventManager.h"
#include "board/Grid.h"
#include "board/Home.h"
#include "board/LevelGrids.h"
#include "content/board/BoardEffects.h"
#include "content/board/BoardTemplates.h"
#include "economy/PriceManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "opponent/OpponentAI.h"
#include "tests/support/Harness.h"

namespace {

// Builds the shipped test level once per test: services first, then the templates, then one
// instance of the level and a single frame. The tests reach the cells through grids.
class ContentTemplatesTest : public ::testing::Test {
  protected:
    ContentTemplatesTest() {
        // The services exist before the level is instantiated, so its components can look them up
        // from their first step on.
        engine::SceneObject& main = h.scene().CreateObject("Main");
        main.AddComponent<EventManager>();
        main.AddComponent<PriceManager>();
        templates = content::RegisterBoardTemplates(h.scene());
        level = &h.scene().Instantiate(*templates.testLevel);
        // The grid service has its cell lists only after a frame has run, so the tests must not
        // read them earlier.
        h.Step();
        grids = LevelGrids::Instance();
    }
    engine::testing::Harness h;
    content::BoardTemplates templates{};
    engine::SceneObject* level = nullptr;
    LevelGrids* grids = nullptr;
};

TEST_F(ContentTemplatesTest, TheTestLevelHasTwoGridsOfSixTaggedCellsWithFullViews) {
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->playerGrid.size(), 6u);
    ASSERT_EQ(grids->opponentGrid.size(), 6u);
    // The search goes upwards from the cell, so the opponent's AI may sit on the grid or on an
    // object above it.
    EXPECT_NE(grids->opponentGrid[0]->GetComponentInParent<OpponentAI>(), nullptr);
    for (const auto* side : {&grids->playerGrid, &grids->opponentGrid}) {
        // The loop holds pointers to the lists, so comparing addresses is enough to tell which
        // side this is.
        const bool player = side == &grids->playerGrid;
        for (size_t i = 0; i < side->size(); ++i) {
            Cell* cell = (*side)[i].get();
            SCOPED_TRACE(cell->gameObject().name());
            EXPECT_EQ(cell->gameObject().tag(), player ? "PlayerCell" : "OpponentCell");
            EXPECT_EQ(cell->grid->grid[i].get(), cell);  // Grid and LevelGrids agree on order
            EXPECT_NE(cell->_home, nullptr);
            EXPECT_NE(cell->_bomb, nullptr);
            EXPECT_NE(cell->_tools, nullptr);
            const CellView* view = cell->_view.get();
            ASSERT_NE(view, nullptr);
            // Two conditions in one, here and below: the reference is wired up in the template,
            // and the object it names starts hidden.
            EXPECT_TRUE(view->_warning && !view->_warning->activeSelf());
            EXPECT_TRUE(view->_fire && !view->_fire->activeSelf());
            EXPECT_TRUE(view->_placeHighlighter && !view->_placeHighlighter->activeSelf());
            EXPECT_TRUE(view->_emptyHighlighter && !view->_emptyHighlighter->activeSelf());
            EXPECT_TRUE(view->_bombExp);
            ASSERT_TRUE(view->_bomb);
            // None of the cell's bomb models shows at rest, unlike an item's level models, where
            // the first is visible from the start.
            for (const auto& model : view->_bomb->_models)
                EXPECT_TRUE(model && !model->activeSelf());
        }
    }
    // Pointer rays from above find each cell, and its tag tells the side.
    for (const auto* side : {&grids->playerGrid, &grids->opponentGrid}) {
        for (const engine::Ref<Cell>& cell : *side) {
            const engine::Vector3 at = cell->transform().position();
            engine::RaycastHit hit;
            // The ray starts 10 above the cell and points straight down, 0.3 off the centre in x
            // and z, so a collider covering just the middle would fail. Asserted because hit is
            // read next and means nothing after a miss.
            ASSERT_TRUE(engine::Physics::Raycast(
                engine::Ray{at + engine::Vector3{0.3f, 10, 0.3f}, engine::Vector3{0, -1, 0}}, hit));
            EXPECT_EQ(&hit.gameObject(), &cell->gameObject());
        }
    }
    // The player's grid lies nearer the camera, each grid in rows from the left.
    EXPECT_LT(grids->playerGrid[0]->transform().position().z,
              grids->opponentGrid[0]->transform().position().z);
    EXPECT_LT(grids->playerGrid[0]->transform().position().x,
              grids->playerGrid[1]->transform().position().x);
}

TEST_F(ContentTemplatesTest, EachItemTemplateCarriesItsClassTypeAndViews) {
    struct Row {
        ConsumableType type;
        const char* name;
    };
    for (const Row& row : {Row{ConsumableType::Home, "Home"}, Row{ConsumableType::Bomb, "Bomb"},
                           Row{ConsumableType::Tools, "Tools"}}) {
        SCOPED_TRACE(row.name);
        // The type's enum value doubles as the cell index, which gives each of the three items a
        // cell of its own.
        Cell* cell = grids->playerGrid[static_cast<size_t>(row.type)].get();
        Consumable* item = cell->CreateConsumable(row.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type, row.type);
        EXPECT_EQ(item->Level, 0);
        EXPECT_EQ(item->gameObject().name(), row.name);
        const ConsumableView* view = item->_view.get();
        ASSERT_NE(view, nullptr);
        for (size_t l = 0; l < 3; ++l) {
            ASSERT_TRUE(view->_modelByLevels[l]);
            // Levels count from 0 and index the models directly, so a new item of level 0 shows
            // model 0 and hides models 1 and 2.
            EXPECT_EQ(view->_modelByLevels[l]->activeSelf(), l == 0);
        }
        EXPECT_TRUE(view->_destroyedModel && !view->_destroyedModel->activeSelf());
        EXPECT_TRUE(view->_shield && !view->_shield->activeSelf());
        EXPECT_TRUE(view->_appeareParticle && view->_heal && view->_rain);
        EXPECT_TRUE(view->_coin && view->_coinCount);
    }
    // Home's enum value is 1, so the loop above put the home into cell 1. The cast also proves
    // that the template carries the Home class and not just the type value.
    auto* home = dynamic_cast<Home*>(grids->playerGrid[1]->GetConsumable());
    ASSERT_NE(home, nullptr);
    EXPECT_FLOAT_EQ(home->_generatingTime, content::kHomeGeneratingTime);
    EXPECT_EQ(home->_generatingCount, content::kHomeFirstPayout);
}

TEST_F(ContentTemplatesTest, TheCellsFireBurnsAtEveryShowingAndTheExplosionFiresAllItsParts) {
    CellView* view = grids->playerGrid[0]->_view.get();
    ASSERT_NE(view, nullptr);
    // Passing true includes inactive objects, which is needed because the fire is still hidden at
    // this point.
    auto* flames = view->_fire->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(flames, nullptr);
    // Twice, because an effect that plays only on its first activation would pass a single
    // showing.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        view->OnFire();
        h.StepSeconds(0.3f);
        EXPECT_TRUE(flames->isPlaying());
        EXPECT_GT(flames->particleCount(), 0);
        view->OnFireEnd();
        h.Step();
        EXPECT_EQ(flames->particleCount(), 0) << "hidden with the fire";
    }

    ASSERT_TRUE(view->_bombExp);
    EXPECT_EQ(view->_bombExp->playCount(), 0) << "silent until a bomb lands";
    view->OnBombExp();
    // Sampled after only 0.1 s: each part must have started without a delay and still have
    // particles alive.
    h.StepSeconds(0.1f);
    const auto parts =
        view->_bombExp->gameObject().GetComponentsInChildren<engine::ParticleSystem>();
    EXPECT_EQ(parts.size(), 3u);  // smoke, flash, sparks
    for (const engine::ParticleSystem* part : parts) {
        // One call has to start each part exactly once, the nested ones included.
        EXPECT_EQ(part->playCount(), 1);
        EXPECT_GT(part->particleCount(), 0);
    }
}

TEST_F(ContentTemplatesTest, TheCoinPopIsClearUntilItRisesSwellsAndFadesOnGenerateCoin) {
    Consumable* item = grids->playerGrid[0]->CreateConsumable(ConsumableType::Home);
    ASSERT_NE(item, nullptr);
    h.Step();
    ConsumableView* view = item->_view.get();
    engine::Transform& pop = view->_coin->transform();
    // The pop is hidden by its alpha and not by deactivating it, so its text and transform can be
    // read throughout.
    EXPECT_EQ(view->_coinCount->color().a, 0.0f) << "nothing shows before the first pop";

    view->OnCoinGenerate(14);
    // The animator takes up the trigger in this frame. The height read below is therefore that of
    // the pop's start, from which the rise is measured.
    h.Step();
    EXPECT_EQ(view->_coinCount->text(), "+14");
    EXPECT_EQ(view->_coin->currentTrigger(), "GenerateCoin");
    EXPECT_GT(view->_coinCount->color().a, 0.9f);
    const float startY = pop.localPosition().y;
    EXPECT_NEAR(startY, content::kCoinPopHeight, 1e-4f);
    float largest = 0;
    // The peak lies somewhere inside the clip, so the scale is sampled every 0.05 s and the
    // largest value kept.
    for (float t = 0; t < content::kCoinPopSeconds; t += 0.05f) {
        h.StepSeconds(0.05f);
        largest = std::max(largest, pop.localScale().x);
    }
    // Carries the clip past its end, so that the checks below see its final pose and not one
    // shortly before it.
    h.StepSeconds(0.1f);
    EXPECT_GT(largest, 1.1f) << "swells";
    EXPECT_LT(pop.localScale().x, 1.0f) << "then shrinks";
    EXPECT_NEAR(pop.localPosition().y - startY, content::kCoinPopRise, 1e-3f);
    EXPECT_EQ(view->_coinCount->color().a, 0.0f) << "faded out";
    // The clip must stop by itself; a looping one would show the coins again without a new payout.
    EXPECT_FALSE(view->_coin->isPlaying());
}

}  // namespace
