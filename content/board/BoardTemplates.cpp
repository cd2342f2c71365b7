/*
 * Writes the recipes for the board's items, cells and test level and registers them with the scene
 * as templates. Registration runs from the inside out, because each recipe holds pointers to the
 * templates it uses: items first, then the two cells, which are given the item templates, then the
 * level, which instantiates the cells into two grids. Each recipe builds its child objects and
 * stores pointers to them in the view components, which is how game code reaches the models and
 * effects.
 */
#include "content/board/BoardTemplates.h"

#include <string>

#include "board/Bomb.h"
#include "board/BombAnim.h"
#include "board/Cell.h"
#include "board/CellView.h"
#include "board/ConsumableView.h"
#include "board/Grid.h"
#include "board/Home.h"
#include "board/ItemTypes.h"
#include "board/LevelGrids.h"
#include "board/Shield.h"
#include "content/board/BoardEffects.h"
#include "content/board/BoardModels.h"
#include "content/board/ItemContent.h"
#include "content/board/SideAccent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "opponent/OpponentAI.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kColliderHeight = 0.3f;  // around the 0.15-thick tile

SceneObject& Child(SceneObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent.transform());
}

using ModelBuilder = SceneObject& (*)(SceneObject&, int, bool);

// Needed because a default argument is not part of a function's type: AddBombModel takes four
// parameters and cannot be used as a ModelBuilder itself.
SceneObject& AddBombModelOfLevel(SceneObject& parent, int level, bool shown) {
    return AddBombModel(parent, level, shown);
}

// The item's object: its class, its view with the three level models (level 0 shown), the
// ruin, the shield, the coin pop and the effects.
template <class Item>
Item& BuildItem(SceneObject& root, ConsumableType type, ModelBuilder models,
                SceneObject& (*ruin)(SceneObject&) = &AddRuinModel) {
    Item& item = root.AddComponent<Item>();
    item.Type = type;
    item.Level = 0;
    ConsumableView& view = root.AddComponent<ConsumableView>();
    // Just one model starts shown, matching the Level of 0 set above.
    for (int level = 0; level < 3; ++level)
        view._modelByLevels[static_cast<size_t>(level)] = &models(root, level, level == 0);
    // The ruin comes through a function pointer, so a home can bring its smoke along while other
    // items take the plain rubble.
    view._destroyedModel = &ruin(root);
    view._shield = &AddShieldModel(root);
    view._appeareParticle = &AddAppearEffect(root);
    view._heal = &AddHealEffect(root);
    view._rain = &AddRainEffect(root);
    CoinPop pop = AddCoinPop(root);
    view._coin = pop.animator;
    view._coinCount = pop.text;
    item._view = &view;
    return item;
}

// A home's ruin is a burnt-out house with its plume of smoke.
SceneObject& AddSmokingRuin(SceneObject& parent) {
    // The smoke is a child of the ruin, so showing the ruin starts the plume and hiding it takes
    // the plume away.
    SceneObject& ruin = AddRuinedHouseModel(parent);
    AddRuinSmokeEffect(ruin);
    return ruin;
}

// The banners of every level's model, for SideAccent.
void CollectBanners(SceneObject& object, SideAccent& accent) {
    // Matches the part name used in the home tables exactly: a banner renamed there would silently
    // keep its white colour.
    if (object.name() == "Banner")
        if (auto* renderer = object.GetComponent<engine::MeshRenderer>())
            accent._parts.emplace_back(renderer);
    for (const auto& child : object.children()) CollectBanners(*child, accent);
}

void BuildCell(SceneObject& root, bool player, const BoardTemplates& items) {
    root.SetTag(player ? "PlayerCell" : "OpponentCell");
    root.transform().SetLocalScale({kCellStartScale, kCellStartScale, kCellStartScale});
    // The pointer rays of the drag input find cells by this box around the tile.
    engine::BoxCollider& collider = root.AddComponent<engine::BoxCollider>();
    // Spans y from -0.225 to 0.075, that is 0.075 beyond the tile's top and bottom faces.
    collider.SetSize({kCellSize, kColliderHeight, kCellSize});
    collider.SetCenter({0, -0.075f, 0});
    Cell& cell = root.AddComponent<Cell>();
    // Each row of kItemTypes names the Cell member that receives its template, so items.items must
    // be in the same order as kItemTypes.
    for (size_t i = 0; i < kItemTypes.size(); ++i)
        cell.*kItemTypes[i].cellTemplate = items.items[i];
    CellView& view = root.AddComponent<CellView>();
    AddTileModel(root, player);
    view._warning = &AddWarningModel(root);
    view._bombExp = &AddExplosionEffect(root);
    view._fire = &AddFireModel(root);
    AddFireEffect(*view._fire);
    view._placeHighlighter = &AddPlaceHighlighterModel(root);
    view._emptyHighlighter = &AddEmptyHighlighterModel(root);
    // The falling bomb is the cell's own object, apart from any bomb item, with all three models
    // hidden at first.
    SceneObject& falling = Child(root, "FallingBomb");
    BombAnim& anim = falling.AddComponent<BombAnim>();
    constexpr const char* kNames[] = {"Bomb0", "Bomb1", "Bomb2"};
    for (int level = 0; level < 3; ++level)
        anim._models[static_cast<size_t>(level)] =
            &AddBombModel(falling, level, false, kNames[level]);
    view._bomb = &anim;
    cell._view = &view;
}

// Two columns of three cells: grid order is row by row from the left, as the hierarchy lists
// them. The player's grid is nearer the camera (lower z).
constexpr int kColumns = 3;
constexpr int kRows = 2;
// Centre to centre: the 1.4 tile plus a gap of 0.2 gives 1.6.
constexpr float kSpacing = kCellSize + 0.2f;

SceneObject& BuildGrid(SceneObject& level, const char* name, float centreZ,
                       const engine::Template& cellTemplate) {
    SceneObject& gridObject = Child(level, name);
    gridObject.transform().SetLocalPosition({0, 0, centreZ});
    gridObject.AddComponent<Grid>();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Centres the grid on its object: columns 0, 1, 2 give x = -1.6, 0, 1.6 and rows 0, 1
            // give z = -0.8, 0.8.
            const float x = (static_cast<float>(column) - 1.0f) * kSpacing;
            const float z = (static_cast<float>(row) - 0.5f) * kSpacing;
            SceneObject& cell = level.scene().Instantiate(cellTemplate, &gridObject.transform());
            // Numbers run on across rows: row 1, column 2 of the player's grid is
            // "PlayerGrid.Cell5".
            cell.SetName(std::string(name) + ".Cell" + std::to_string(row * kColumns + column));
            cell.transform().SetLocalPosition({x, 0, z});
        }
    }
    return gridObject;
}

}  // namespace

// The banners are collected after BuildItem, since the level models must exist before they can be
// searched.
void BuildHome(SceneObject& root) {
    Home& home = BuildItem<Home>(root, ConsumableType::Home, &AddHomeModel, &AddSmokingRuin);
    CollectBanners(root, root.AddComponent<SideAccent>());
    home._generatingTime = kHomeGeneratingTime;
    home._generatingCount = kHomeFirstPayout;
}

void BuildBomb(SceneObject& root) {
    BuildItem<Bomb>(root, ConsumableType::Bomb, &AddBombModelOfLevel);
}

// Items of type Tools are run by the Shield class.
void BuildTools(SceneObject& root) {
    BuildItem<Shield>(root, ConsumableType::Tools, &AddToolsModel);
}

// The row's offset in kItemTypes doubles as the index into items. A type without a row gives null,
// so callers must check.
const engine::Template* BoardTemplates::Of(ConsumableType type) const {
    const ItemType* row = FindItemType(type);
    return row ? items[static_cast<size_t>(row - kItemTypes.data())] : nullptr;
}

BoardTemplates RegisterBoardTemplates(engine::Scene& scene) {
    BoardTemplates t{};
    // Fills items in kItemContent's order, while Of and BuildCell read it in kItemTypes' order: a
    // new item must take the same position in both tables.
    for (size_t i = 0; i < kItemContent.size(); ++i)
        t.items[i] = &scene.RegisterTemplate(kItemContent[i].templateName, kItemContent[i].build);
    // The recipes capture this copy by value because t is a local that is gone once the function
    // returns. The cell and level pointers in it are still null.
    const BoardTemplates items = t;
    t.playerCell = &scene.RegisterTemplate(
        kPlayerCellTemplate, [items](SceneObject& root) { BuildCell(root, true, items); });
    t.opponentCell = &scene.RegisterTemplate(
        kOpponentCellTemplate, [items](SceneObject& root) { BuildCell(root, false, items); });
    // Plain pointers are captured for the same reason; the templates they point to must stay in
    // place for as long as the level can be built.
    const engine::Template* playerCell = t.playerCell;
    const engine::Template* opponentCell = t.opponentCell;
    t.testLevel =
        &scene.RegisterTemplate(kTestLevelTemplate, [playerCell, opponentCell](SceneObject& root) {
            LevelGrids& grids = root.AddComponent<LevelGrids>();
            // Cell rows end up at z = -3.0 and -1.4 for the player, 1.8 and 3.4 for the opponent.
            SceneObject& player = BuildGrid(root, "PlayerGrid", -2.2f, *playerCell);
            SceneObject& opponent = BuildGrid(root, "OpponentGrid", 2.6f, *opponentCell);
            opponent.AddComponent<OpponentAI>();
            grids._playerGridTransform = &player;
            grids._opponentGridTransform = &opponent;
        });
    return t;
}

}  // namespace content
