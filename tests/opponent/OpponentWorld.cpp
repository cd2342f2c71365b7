/*
 * Builds a small playable level for the opponent tests: an event hub with accounts, item
 * templates, and a player and an opponent grid of cells. Listeners on the hub turn events into
 * counters and shot times that tests read afterwards. The constructor runs the first frame itself,
 * so a test starts with grids that have read their cells and a script that has started. Place then
 * puts items into cells, and Describe turns a row of cells into text for comparison.
 */
#include "tests/opponent/OpponentWorld.h"

#include "board/Bomb.h"
#include "board/Controllers.h"
#include "board/Grid.h"
#include "board/Home.h"
#include "board/ItemTypes.h"
#include "board/Shield.h"
#include "engine/core/Scene.h"

namespace opponent_testing {
namespace {

using engine::SceneObject;

// Fills a template's root with one item component and stamps its type, which Describe later uses
// to choose the letter. The compile-time branch is needed because the line inside must only be
// compiled for Home.
template <class Item>
void BuildItem(SceneObject& root, ConsumableType type) {
    Item& item = root.AddComponent<Item>();
    item.Type = type;
    if constexpr (std::is_same_v<Item, Home>) item._generatingTime = 1.0f;
}

}  // namespace

OpponentWorld::OpponentWorld(WorldOptions options) {
    engine::Scene& scene = h.scene();
    scene.Build("Main", [&](SceneObject& root) {
        hub = &root.AddComponent<EventManager>();
        Controllers& accounts = root.AddComponent<Controllers>();
        accounts._player =
            &scene.CreateObject("Player", &root.transform()).AddComponent<Controller>();
        // Without this option the accounts' opponent is left unset, which lets a script run on
        // without the loss check ending the opponent.
        if (options.opponentAccount) {
            opponentAccount =
                &scene.CreateObject("Opponent", &root.transform()).AddComponent<Controller>();
            accounts._opponent = opponentAccount;
        }
    });
    // These listeners capture this, so the world must stay at its address for as long as the hub
    // can raise events.
    hub->Shot.Add([this] { shotTimes.push_back(h.time()); });
    hub->FixConsumable.Add([this] { ++fixes; });
    hub->BuyConsumable.Add([this](ConsumableType) { ++buys; });
    // Start and end share one counter, so a complete fight adds 2.
    hub->FightStart.Add([this] { ++fights; });
    hub->FightEnd.Add([this] { ++fights; });
    hub->Loss.Add([this] { ++losses; });

    // Bound by reference on purpose: the cells store the addresses of these templates and use them
    // after the constructor has returned, so a local copy would leave them dangling.
    const engine::Template& home = scene.RegisterTemplate(
        "Home", [](SceneObject& r) { BuildItem<Home>(r, ConsumableType::Home); });
    const engine::Template& bomb = scene.RegisterTemplate(
        "Bomb", [](SceneObject& r) { BuildItem<Bomb>(r, ConsumableType::Bomb); });
    const engine::Template& tools = scene.RegisterTemplate(
        "Tools", [](SceneObject& r) { BuildItem<Shield>(r, ConsumableType::Tools); });

    // Adds count cells as children in index order and records them in the same order, so out[i] is
    // the cell named tag plus i.
    const auto buildGrid = [&](SceneObject& gridRoot, int count, const char* tag,
                               std::vector<Cell*>& out) {
        gridRoot.AddComponent<Grid>();
        for (int i = 0; i < count; ++i) {
            SceneObject& c =
                scene.CreateObject(std::string(tag) + std::to_string(i), &gridRoot.transform());
            c.SetTag(tag);
            Cell& cell = c.AddComponent<Cell>();
            cell._home = &home;
            cell._bomb = &bomb;
            cell._tools = &tools;
            out.push_back(&cell);
        }
    };
    scene.Build("Level", [&](SceneObject& root) {
        grids = &root.AddComponent<LevelGrids>();
        SceneObject& p = scene.CreateObject("PlayerGrid", &root.transform());
        buildGrid(p, options.playerCells, "PlayerCell", playerCells);
        SceneObject& o = scene.CreateObject("OpponentGrid", &root.transform());
        ai = &o.AddComponent<OpponentAI>();
        buildGrid(o, options.opponentCells, "OpponentCell", opponentCells);
        // Runs once the opponent's cells exist, so the callback can add a script to a finished
        // grid; an empty callback adds nothing.
        if (options.opponentRoot) options.opponentRoot(o);
        grids->_playerGridTransform = &p;
        grids->_opponentGridTransform = &o;
    });
    h.Step();  // the level's first frame: grids read their cells, scripts start
    // After LevelGrids cleared the MergeConsumable list at its level start.
    hub->MergeConsumable.Add([this] { ++merges; });
}

// Returns null when the cell creates no item, so a caller that needs the item must check. The
// destroyed flag is written straight to the item, giving a ruin without a strike.
Consumable* OpponentWorld::Place(Cell* cell, ConsumableType type, bool destroyed) {
    Consumable* item = cell->CreateConsumable(type);
    if (item) item->_isDestroyed = destroyed;
    return item;
}

// Writes one word per cell, separated by spaces: an empty cell, a level 0 home and a destroyed
// level 1 bomb read ". H0 B1x".
std::string OpponentWorld::Describe(const std::vector<Cell*>& cells) {
    std::string out;
    for (const Cell* cell : cells) {
        if (!out.empty()) out += ' ';
        const Consumable* item = cell->GetConsumable();
        if (!item) {
            out += '.';
            continue;
        }
        const ItemType* type = FindItemType(item->Type);  // its initial: H, B, T
        // A type without an entry in the table shows as a question mark instead of being
        // dereferenced.
        out += type ? type->name[0] : '?';
        out += std::to_string(item->Level);
        if (item->IsDestoyed()) out += 'x';
    }
    return out;
}

}  // namespace opponent_testing
