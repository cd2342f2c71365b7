/*
 * Assembles a whole board in code: the services with their event counters first, then the item
 * templates, then a level whose cells point at those templates. One frame is then stepped so that
 * the components start before a test touches them. The order matters, since each stage uses
 * pointers or references that the stage before it filled in. The remaining functions put items on
 * the finished board and read back what their views show.
 */
#include "tests/board/BoardWorld.h"

#include <string>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"

namespace board_testing {
namespace {

using engine::SceneObject;

// One name for both the animator's key and the clip itself, so the two always match.
constexpr const char* kCoinTrigger = "GenerateCoin";

SceneObject& Child(SceneObject& parent, const std::string& name, bool active = true) {
    SceneObject& o = parent.scene().CreateObject(name, &parent.transform());
    o.SetActive(active);
    return o;
}

// Fired by the views only, so that a play count is the views' doing.
engine::ParticleSystem& Effect(SceneObject& parent, const std::string& name) {
    auto& effect = Child(parent, name).AddComponent<engine::ParticleSystem>();
    effect.SetPlayOnAwake(false);
    return effect;
}

// Puts an item and its view on a template's root and links the two.
template <class Item>
void BuildItem(SceneObject& root, ConsumableType type) {
    Item& item = root.AddComponent<Item>();
    item.Type = type;
    // Decided at compile time, so the other item classes need not have the generating fields.
    if constexpr (std::is_same_v<Item, Home>) {
        item._generatingTime = BoardWorld::kGeneratingTime;
        item._generatingCount = BoardWorld::kFirstPayout;
    }
    ConsumableView& view = root.AddComponent<ConsumableView>();
    // Only the level 0 model starts active, in line with the Level 0 of a newly created item.
    for (int l = 0; l < 3; ++l)
        view._modelByLevels[static_cast<size_t>(l)] =
            &Child(root, "Level" + std::to_string(l), l == 0);
    view._destroyedModel = &Child(root, "Ruin", false);
    view._shield = &Child(root, "Shield", false);
    view._appeareParticle = &Effect(root, "Appear");
    view._heal = &Effect(root, "Heal");
    view._rain = &Effect(root, "Rain");
    SceneObject& coin = Child(root, "Coin");
    auto& animator = coin.AddComponent<engine::Animator>();
    animator.SetClip(kCoinTrigger, engine::AnimationClip(kCoinTrigger).Scale(0.5f, {1, 1, 1}));
    view._coin = &animator;
    view._coinCount = &coin.AddComponent<engine::WorldText>();
    item._view = &view;
}

// Any of the three templates may later be set to null on a cell, which then refuses to create that
// type.
void BuildCell(SceneObject& cellObject, const char* tag, const engine::Template* home,
               const engine::Template* bomb, const engine::Template* tools) {
    cellObject.SetTag(tag);
    Cell& cell = cellObject.AddComponent<Cell>();
    cell._home = home;
    cell._bomb = bomb;
    cell._tools = tools;
    CellView& view = cellObject.AddComponent<CellView>();
    view._warning = &Child(cellObject, "Warning", false);
    view._bombExp = &Effect(cellObject, "Explosion");
    view._fire = &Child(cellObject, "Fire", false);
    view._placeHighlighter = &Child(cellObject, "Place", false);
    view._emptyHighlighter = &Child(cellObject, "Empty", false);
    // The holder stays active while its three models start hidden; a shot brings up the model of
    // its own level.
    SceneObject& falling = Child(cellObject, "FallingBomb");
    BombAnim& anim = falling.AddComponent<BombAnim>();
    for (int l = 0; l < 3; ++l)
        anim._models[static_cast<size_t>(l)] = &Child(falling, "Bomb" + std::to_string(l), false);
    view._bomb = &anim;
    cell._view = &view;
}

}  // namespace

// The level is built even with `withOpponent` false: then only the opponent's account is left out,
// and `opponentAccount` stays null.
BoardWorld::BoardWorld(int playerCellCount, int opponentCellCount, bool withOpponent) {
    engine::Scene& scene = h.scene();
    scene.Build("Main", [&](SceneObject& root) {
        hub = &root.AddComponent<EventManager>();
        prices = &root.AddComponent<FakeStartingBalance>();
        player = &Child(root, "Player").AddComponent<TestAccount>();
        Controllers& accounts = root.AddComponent<Controllers>();
        accounts._player = player;
        if (withOpponent) {
            opponentAccount = &Child(root, "Opponent").AddComponent<Controller>();
            accounts._opponent = opponentAccount;
        }
        ui = &root.AddComponent<FakeFightZone>();
        fightZone = &Child(root, "Fight", false);
        // ShowFight and HideFight use `zone` without a null check, so it must be set before a bomb
        // is picked up or dropped.
        ui->zone = fightZone;
    });
    // Build has already run its callback, so `hub` is set. The handlers capture `this`, so the
    // world must stay at its address: a copy would leave them counting in the first object.
    hub->Shot.Add([this] { ++shots; });
    hub->FixConsumable.Add([this] { ++fixes; });
    hub->Loss.Add([this] {
        ++losses;
        // Kept in step with the count: lossTimes[0] is the game time of the first loss, and its
        // size equals `losses`.
        lossTimes.push_back(h.time());
    });
    hub->Win.Add([this] {
        ++wins;
        winTimes.push_back(h.time());
    });

    // Registered ahead of the level because the cells store pointers to the templates. The
    // builders capture nothing, so they do not depend on this constructor's locals.
    const engine::Template& home = scene.RegisterTemplate(
        "Home", [](SceneObject& r) { BuildItem<Home>(r, ConsumableType::Home); });
    const engine::Template& bomb = scene.RegisterTemplate(
        "Bomb", [](SceneObject& r) { BuildItem<Bomb>(r, ConsumableType::Bomb); });
    // The Tools type is implemented by the class Shield.
    const engine::Template& tools = scene.RegisterTemplate(
        "Tools", [](SceneObject& r) { BuildItem<Shield>(r, ConsumableType::Tools); });

    level = &scene.Build("Level", [&](SceneObject& root) {
        grids = &root.AddComponent<LevelGrids>();
        SceneObject& p = Child(root, "PlayerGrid");
        playerGrid = &p.AddComponent<Grid>();
        for (int i = 0; i < playerCellCount; ++i) {
            SceneObject& c = Child(p, "P" + std::to_string(i));
            // Cells stand one unit apart along x, so each has its own position and a test can tell
            // where an item sits.
            c.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
            BuildCell(c, "PlayerCell", &home, &bomb, &tools);
            playerCells.push_back(c.GetComponent<Cell>());
        }
        SceneObject& o = Child(root, "OpponentGrid");
        opponentGrid = &o.AddComponent<Grid>();
        opponent = &o.AddComponent<FakeOpponentEnd>();
        for (int i = 0; i < opponentCellCount; ++i) {
            SceneObject& c = Child(o, "O" + std::to_string(i));
            // The same row shifted to z = 10: opponent cell 3 is at (3, 0, 10), facing player cell
            // 3 at (3, 0, 0).
            c.transform().SetLocalPosition({static_cast<float>(i), 0, 10});
            BuildCell(c, "OpponentCell", &home, &bomb, &tools);
            opponentCells.push_back(c.GetComponent<Cell>());
        }
        // These take the grids' root objects, despite their names, and must be set before the
        // first step below.
        grids->_playerGridTransform = &p;
        grids->_opponentGridTransform = &o;
    });
    h.Step();  // first frame: grids read their cells, LevelGrids subscribes
    // After LevelGrids cleared the CheckLoss list at its level start.
    hub->CheckLoss.Add([this] { ++checks; });
    hub->MergeConsumable.Add([this] { ++merges; });
}

// Raises the level without a second item to merge: for `itemLevel` 2, Level becomes 1 and then 2,
// with the merge feedback run after each increase.
Consumable* BoardWorld::Place(Cell* cell, ConsumableType type, int itemLevel, bool activate) {
    Consumable* item = cell->CreateConsumable(type);
    if (!item) return nullptr;
    for (int l = 0; l < itemLevel; ++l) {
        ++item->Level;
        item->MergeFeedback();
    }
    // Done last, once the level is final, and for the player's account even when the cell is the
    // opponent's.
    if (activate) item->Activate(player);
    return item;
}

// Searches upward from level 0, so if several models were shown at once the lowest level would be
// reported.
int BoardWorld::ShownModelLevel(const Consumable* item) {
    for (int l = 0; l < 3; ++l)
        if (Shown(item->_view->_modelByLevels[static_cast<size_t>(l)])) return l;
    return -1;
}

}  // namespace board_testing
