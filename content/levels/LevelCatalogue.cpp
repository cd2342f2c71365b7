#include "content/levels/LevelCatalogue.h"

#include <string>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/Grid.h"
#include "board/LevelGrids.h"
#include "content/board/BoardModels.h"
#include "content/hud/ScreenCallout.h"
#include "content/levels/EnemyStrengthProgress.h"
#include "content/levels/SecondTutorialEnd.h"
#include "economy/HomeAtStart.h"
#include "flow/Tutorial.h"
#include "flow/Tutorial2.h"
#include "flow/Tutorial2AI.h"
#include "flow/TutorialAI.h"
#include "flow/TutorialBombStep.h"
#include "opponent/Level0AI.h"
#include "opponent/Level1AI.h"
#include "opponent/Level2AI.h"
#include "opponent/Level3AI.h"
#include "opponent/Level4AI.h"
#include "opponent/Level5AI.h"
#include "opponent/Level6AI.h"
#include "opponent/Level7AI.h"
#include "opponent/Level8AI.h"
#include "opponent/Level9AI.h"
#include "opponent/OpponentAI.h"

namespace content {
namespace {

using engine::SceneObject;

// Both grids are three columns by two rows; grid order runs row by row from the left, the
// row nearer the camera first. The player's grid lies nearer the camera (lower z). Six cells
// cover every script: the highest cell any of them uses is 5.
constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr float kSpacing = kCellSize + 0.2f;
constexpr float kPlayerGridZ = -2.2f;
constexpr float kOpponentGridZ = 2.6f;

struct Level {
    SceneObject* player = nullptr;    // the grid roots
    SceneObject* opponent = nullptr;  // carries OpponentAI and the script
};

SceneObject& BuildGrid(SceneObject& level, const char* name, float centreZ,
                       const engine::Template& cell) {
    SceneObject& grid = level.scene().CreateObject(name, &level.transform());
    grid.transform().SetLocalPosition({0, 0, centreZ});
    grid.AddComponent<Grid>();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& c = level.scene().Instantiate(cell, &grid.transform());
            c.SetName(std::string(name) + ".Cell" + std::to_string(row * kColumns + column));
            c.transform().SetLocalPosition({(static_cast<float>(column) - 1.0f) * kSpacing, 0,
                                            (static_cast<float>(row) - 0.5f) * kSpacing});
        }
    return grid;
}

// What every level has: the grid service (first among the level's components, so that its
// first frame, which clears the hub's merge listeners, runs before a tutorial subscribes),
// the two grids, the opponent's hand and the ground colour.
Level BuildBoard(SceneObject& root, const BoardTemplates& board, const LevelLook& look) {
    LevelGrids& grids = root.AddComponent<LevelGrids>();
    Level level;
    level.player = &BuildGrid(root, "PlayerGrid", kPlayerGridZ, *board.playerCell);
    level.opponent = &BuildGrid(root, "OpponentGrid", kOpponentGridZ, *board.opponentCell);
    level.opponent->AddComponent<OpponentAI>();
    grids._playerGridTransform = level.player;
    grids._opponentGridTransform = level.opponent;
    ViewManager& view = root.AddComponent<ViewManager>();
    view._ground = look.ground;
    view._colors = look.colors;
    root.AddComponent<EnemyStrengthProgress>();
    return level;
}

Cell& PlayerCell(const Level& level, int index) {
    return *level.player->transform().GetChild(index).gameObject().GetComponent<Cell>();
}

// A tutorial's start home: a Home standing in the template on the player's cell, which the
// tutorial hands to the cell on its first frame. Unshielded, as the repair step needs.
Consumable& StartHome(SceneObject& root, const BoardTemplates& board, Cell& cell) {
    SceneObject& home =
        root.scene().Instantiate(*board.Of(ConsumableType::Home), &cell.transform());
    home.SetName("StartHome");
    home.transform().SetLocalPosition({0, 0, 0});
    return *home.GetComponent<Consumable>();
}

// An authored level: the starting home on the player's cell `startCell`, and the script.
template <class Script>
void BuildAuthored(SceneObject& root, const BoardTemplates& board, const LevelLook& look,
                   int startCell) {
    const Level level = BuildBoard(root, board, look);
    PlayerCell(level, startCell).gameObject().AddComponent<HomeAtStart>();
    level.opponent->AddComponent<Script>();
}

void BuildFirstTutorial(SceneObject& root, const BoardTemplates& board, const LevelLook& look) {
    const Level level = BuildBoard(root, board, look);
    auto& ai = level.opponent->AddComponent<TutorialAI>();
    Cell& start = PlayerCell(level, 1);
    auto& tutorial = root.AddComponent<Tutorial>();
    tutorial._startCell = &start;
    tutorial._startHome = &StartHome(root, board, start);
    tutorial._tutorialAI = &ai;
    tutorial._bombStep = &root.AddComponent<TutorialBombStep>();
}

// The second tutorial's warning: a point over the home on the player's cell 0, where the
// scripted shot will land; the HUD's warning card points at it while it is shown.
SceneObject& BuildWarning(SceneObject& root, const Level& level) {
    SceneObject& warning = root.scene().CreateObject("Warning", &root.transform());
    const engine::Vector3 cell = PlayerCell(level, 0).transform().localPosition();
    warning.transform().SetLocalPosition(level.player->transform().localPosition() + cell +
                                         engine::Vector3(0, 1.3f, 0));
    warning.AddComponent<ScreenCallout>();
    warning.SetActive(false);
    return warning;
}

void BuildSecondTutorial(SceneObject& root, const BoardTemplates& board, const LevelLook& look) {
    const Level level = BuildBoard(root, board, look);
    auto& ai = level.opponent->AddComponent<Tutorial2AI>();
    Cell& start = PlayerCell(level, 0);  // where the scripted shot aims
    auto& tutorial = root.AddComponent<Tutorial2>();
    tutorial._startCell = &start;
    tutorial._startHome = &StartHome(root, board, start);
    tutorial._tutorialAI = &ai;
    tutorial._warning = &BuildWarning(root, level);
    tutorial._bombStep = &root.AddComponent<TutorialBombStep>();
    root.AddComponent<SecondTutorialEnd>();
}

using Builder = void (*)(SceneObject&, const BoardTemplates&, const LevelLook&);

template <class Script, int StartCell>
void Authored(SceneObject& root, const BoardTemplates& board, const LevelLook& look) {
    BuildAuthored<Script>(root, board, look, StartCell);
}

}  // namespace

std::vector<const engine::Template*> RegisterLevelCatalogue(engine::Scene& scene,
                                                            const BoardTemplates& board,
                                                            const LevelLook& look) {
    // The authored levels' starting home alternates between the front row's middle, where the
    // opponent's shots look first, and the back row's.
    const std::pair<const char*, Builder> levels[] = {
        {"Tutorial", &BuildFirstTutorial},  {"Tutorial2", &BuildSecondTutorial},
        {"Level0", &Authored<Level0AI, 1>}, {"Level1", &Authored<Level1AI, 1>},
        {"Level2", &Authored<Level2AI, 4>}, {"Level3", &Authored<Level3AI, 1>},
        {"Level4", &Authored<Level4AI, 4>}, {"Level5", &Authored<Level5AI, 1>},
        {"Level6", &Authored<Level6AI, 4>}, {"Level7", &Authored<Level7AI, 1>},
        {"Level8", &Authored<Level8AI, 4>}, {"Level9", &Authored<Level9AI, 1>},
    };
    static_assert(std::size(levels) == kCatalogueSize);
    std::vector<const engine::Template*> catalogue;
    for (const auto& [name, build] : levels)
        catalogue.push_back(&scene.RegisterTemplate(
            name, [build = build, board, look](SceneObject& root) { build(root, board, look); }));
    return catalogue;
}

}  // namespace content
