/*
 * Turns target names such as "cell:player:3" into screen points, and the running scene into a JSON
 * snapshot, so that a script or the automatic player can act on the game and read it through one
 * runner. RegisterAutomation installs two callbacks: a resolver, given a name and the gesture
 * about to be made, and a dump section, which assembles its fields from the small builder
 * functions before it. Both read the scene and singletons such as LevelGrids and OpponentAI at the
 * moment of the call, so an answer holds for the current state only. A cell's point also depends
 * on the drag under way, so a point found for a press does not serve for a release.
 */
#include "content/automation/GameAutomation.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/ItemTypes.h"
#include "board/LevelGrids.h"
#include "content/automation/UiTargets.h"
#include "economy/ConsumableUI.h"
#include "economy/DragRays.h"
#include "economy/Merging.h"
#include "economy/PlayerController.h"
#include "economy/PriceManager.h"
#include "economy/Shooting.h"
#include "engine/core/PreferenceStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/services/RecordingSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameManager.h"
#include "flow/LevelDataProvider.h"
#include "flow/LevelManager.h"
#include "flow/Tutorial2.h"
#include "opponent/OpponentAI.h"
#include "ui/DragDemoHand.h"
#include "ui/DropNotice.h"
#include "ui/LevelText.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/PauseController.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"
#include "ui/ThreatIndicator.h"
#include "ui/UIController.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::automation::Gesture;
using nlohmann::json;

// "Null" for no type, and for a value that names none.
const char* TypeName(ConsumableType type) {
    const ItemType* row = FindItemType(type);
    return row ? row->name : "Null";
}

// The ray the next pointer event of `gesture` will cast for a cell: its lift and offset from
// the pointer, and the side it looks for. Pressing uses the press ray (no offset); moving and
// releasing use the drop ray of the drag under way.
struct Aim {
    // Only x and y are used: ResolveCell adds them to a screen position, so they are in the same
    // units as the pointer.
    Vector3 offset{0, 0, 0};
    float lift = 0;
};

// Looks at which component holds a drag right now, so it must run just before the gesture it
// serves. A shop drag is checked first, then a drag of an item on the board; with neither, the
// result is zero and the ray goes through the pointer itself.
Aim AimFor(const MainScene& s, Gesture gesture) {
    if (gesture == Gesture::Press || gesture == Gesture::Tap) return {};
    for (const ConsumableUI* shop : s.hud.shop)
        if (shop && shop->_isDrag) return {shop->_offset, ConsumableUI::kCellRayLift};
    const Merging* merging = s.hud.merging;
    const Shooting* shooting = s.hud.shooting;
    if (merging && merging->_isDrag) {
        // Once the fight has started, the carried item is aimed by Shooting, which has its own
        // offset and no lift; using Merging's values here would make the release land beside the
        // intended cell.
        if (shooting && shooting->_isFightStarted) return {shooting->_offset, 0};
        return {merging->_offset, Merging::kCellRayLift};
    }
    return {};
}

// Finds a pointer position from which the game's own ray hits the wanted cell. It projects points
// on the tile to the screen, asks drag_rays::FindCell what each one hits, and takes the first that
// hits this very cell. No value comes back when the grids or camera are absent, the index is out
// of range, the slot is empty, or no sampled point reaches the cell.
std::optional<Vector2> ResolveCell(const MainScene& s, bool player, int index, Gesture gesture) {
    const LevelGrids* grids = LevelGrids::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (!grids || !camera) return std::nullopt;
    const auto& cells = player ? grids->playerGrid : grids->opponentGrid;
    if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) return std::nullopt;
    Cell* cell = cells[index].get();
    const std::string_view tag = player ? drag_rays::kPlayerCell : drag_rays::kOpponentCell;
    const Aim aim = AimFor(s, gesture);
    // The distance from the pointer to where the ray is cast. It is subtracted from the chosen
    // point at the end, so that the game's own addition brings the ray back onto the cell.
    const Vector2 shift(aim.offset.x, aim.offset.y + aim.lift);

    // Aim at the middle of the tile's collider, then around it, until the game's own ray
    // finds the cell (an item or a neighbour may stand in front of the middle).
    Vector3 centre = cell->transform().position();
    // Fallback reach, in world units, for a cell without a collider; the search is then centred on
    // the cell's transform position.
    engine::Vector3 half{0.4f, 0, 0.4f};
    if (const auto* collider = cell->GetComponent<engine::Collider>()) {
        const engine::Bounds b = collider->bounds();
        centre = b.center;
        // Seven tenths of the extents keep the outermost samples inside the tile's edge: with an x
        // extent of 0.5 the reach is 0.35, so the samples lie at 0, -0.175, 0.175, -0.35 and 0.35
        // from the middle.
        half = {b.extents.x * 0.7f, 0, b.extents.z * 0.7f};
        centre.y += b.extents.y;  // the top face
    }
    // Fractions of the reach, nearest first. Both loops use them, giving up to 25 points, and as
    // zero leads, the exact middle is the first one tried.
    const float steps[] = {0, -0.5f, 0.5f, -1, 1};
    for (float dz : steps)
        for (float dx : steps) {
            const Vector3 screen =
                camera->WorldToScreenPoint(centre + Vector3(dx * half.x, 0, dz * half.z));
            // A point with no positive depth is not in front of the camera, and its x and y would
            // be meaningless as a place to aim.
            if (screen.z <= 0) continue;
            const Vector2 aimed(screen.x, screen.y);
            // FindCell is tested with the ray's position, but the caller needs the pointer's. With
            // a hit at (300, 500), an offset of (0, 20) and a lift of 50, the pointer goes to
            // (300, 430).
            if (drag_rays::FindCell(aimed, tag) == cell) return aimed - shift;
        }
    return std::nullopt;
}

// Accepts the text only if all of it is a non-negative decimal int: "12" passes, while "", "3x",
// "-1" and a number too large for int fail. On failure `out` may still have been changed ("3x"
// leaves 3 in it), so use it only after true.
bool ParseIndex(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// An empty cell gives JSON null, not an empty object; the automatic player tells a held item from
// none by testing for an object.
json Item(const Consumable* item) {
    if (!item) return nullptr;
    return {{"type", TypeName(item->Type)},    {"level", item->Level},
            {"destroyed", item->_isDestroyed}, {"shielded", item->_isShielded},
            {"burning", item->_isFired},       {"active", item->_isActive}};
}

// Keeps one entry per grid slot, in grid order, so that entry i describes the cell that the target
// with index i names.
json Cells(const std::vector<engine::Ref<Cell>>& cells) {
    json out = json::array();
    for (const auto& ref : cells) {
        const Cell* cell = ref.get();
        if (!cell) {
            // A missing cell still takes its place in the array; skipping it would shift the index
            // of each later cell.
            out.push_back(nullptr);
            continue;
        }
        const CellView* view = cell->_view.get();
        // Takes a pointer to a CellView member, so one test serves the three markers; a cell
        // without a view, or a view without that part, reads as off.
        auto on = [view](const engine::Ref<SceneObject> CellView::*part) {
            return view && (view->*part) && (view->*part)->activeSelf();
        };
        out.push_back({{"burning", cell->_isFired},
                       {"item", Item(cell->GetConsumable())},
                       {"warned", on(&CellView::_warning)},
                       {"marked", on(&CellView::_emptyHighlighter)},
                       {"highlighted", on(&CellView::_placeHighlighter)}});
    }
    return out;
}

bool Shown(const engine::Ref<SceneObject>& o) {
    return o && o->activeInHierarchy();
}

// What a player reads: without markup even before the text's first layout marks it rich.
std::string TextOf(const engine::Text* text) {
    if (!text) return {};
    std::string plain;
    std::vector<engine::TextRun> runs;
    // The runs are required by Parse but not needed here; only the plain text is kept.
    engine::RichText::Parse(text->text(), plain, runs);
    return plain;
}

// The second tutorial's warning sign, a part of its level; false in every other level.
bool TutorialWarningShown() {
    const LevelGrids* grids = LevelGrids::Instance();
    const Tutorial2* tutorial = grids ? grids->gameObject().GetComponent<Tutorial2>() : nullptr;
    return tutorial && Shown(tutorial->_warning);
}

// The tutorials' hand that shows a drag, while it glides.
bool DemoHandShown(const DropNotice* notice) {
    const DragDemoHand* hand = notice ? notice->_demoHand.get() : nullptr;
    return hand && hand->playing();
}

// The shop bar's own painted backdrop, behind its buttons.
bool ShopBackdropShown(const engine::Ref<SceneObject>& bar) {
    // The image can be disabled while the bar stays active, so "shopBar" may be true when
    // "shopBarBackdrop" is false.
    const engine::Image* backdrop = bar ? bar->GetComponent<engine::Image>() : nullptr;
    return Shown(bar) && backdrop && backdrop->enabled();
}

// The card that stands in for the player's side during the fight, and its tally.
json Threat(const ThreatIndicator* threat) {
    // No card at all gives null, whereas a hidden card gives an object whose "cell" and
    // "secondsLeft" are null. Readers must therefore check "shown" before taking a number from
    // either. The strike tallies are reported in both states of the card, so they can still be
    // read once it is hidden.
    if (!threat) return nullptr;
    // Rounds to hundredths: 1.236 becomes 1.24.
    const auto round2 = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    return {{"shown", threat->shown()},
            {"cell", threat->shown() ? json(threat->shownCell()) : json(nullptr)},
            {"secondsLeft", threat->shown() ? json(round2(threat->secondsLeft())) : json(nullptr)},
            {"text", threat->shown() ? TextOf(threat->_text.get()) : std::string()},
            {"strikesLanded", threat->strikesLanded()},
            {"strikesLandedWhileAiming", threat->strikesLandedWhileAiming()}};
}

// Expects the scene's ui, scores and shop buttons to be set, as it dereferences them directly; the
// optional parts are tested and fall back to false, zero, null or empty text.
json Hud(const MainScene& s) {
    const UIController& ui = *s.hud.ui;
    json buttons = json::object();
    for (const ConsumableUI* shop : s.hud.shop) {
        // Keyed by the item type's name, as the "prices" section is, so a reader can look up a
        // button and its price with the same key.
        buttons[TypeName(shop->_type)] = {
            {"shown", shop->gameObject().activeSelf()},
            {"dimmed", shop->_inactiveBG && shop->_inactiveBG->activeSelf()},
            {"label", TextOf(shop->text.get())}};
    }
    json hints = json::object();
    // Names and hint objects are paired by position, so the two lists must keep the same order.
    for (size_t i = 0; i < std::size(kHintNames); ++i)
        hints[kHintNames[i]] = Shown(s.hud.tutorial.hints[i]);
    std::string coins;
    // Only the first score counter is read; without one the text stays empty.
    if (const auto& counters = s.hud.scores->_scoreUIControllers; !counters.empty() && counters[0])
        coins = TextOf(counters[0]->_scoreText.get());
    return {{"levelUp", Shown(ui._levelUpPanel)},
            {"gameOver", Shown(ui._gameOverPanel)},
            {"tutorialPanel", Shown(ui._tutorialPanel)},
            {"fightZone", Shown(ui._fight)},
            {"endFightZone", Shown(ui._endFight)},
            {"threat", Threat(s.hud.threat)},
            {"dropNotice", s.hud.dropNotice ? s.hud.dropNotice->shownText() : std::string()},
            {"demoHand", DemoHandShown(s.hud.dropNotice)},
            {"shopBar", Shown(ui._creatingButtons)},
            {"shopBarBackdrop", ShopBackdropShown(ui._creatingButtons)},
            {"coins", coins},
            {"buttons", buttons},
            {"hints", hints},
            {"tutorialWarning", TutorialWarningShown()},
            {"hapticsOn", ui._hapticBtn && ui._hapticBtn->isOn()},
            {"soundOn", ui._soundBtn && ui._soundBtn->isOn()},
            {"paused", s.hud.pause.controller && s.hud.pause.controller->IsPaused()},
            {"levelProgress",
             ui._levelProgressController ? ui._levelProgressController->GetProgress() : 0.0f}};
}

json Level(const MainScene& s) {
    // Stays -1 when no entry of the level list uses the current template. If several do, the last
    // one wins, as the loop runs to the end. Entries without a template are passed over, so an
    // unset current template matches nothing.
    int entry = -1;
    const auto& data = s.provider->_levelData;
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].levelTemplate == s.levels->_levelDataTemplate.levelTemplate &&
            data[i].levelTemplate)
            entry = static_cast<int>(i);
    const UIController& ui = *s.hud.ui;
    const std::string label = ui._levelText ? TextOf(ui._levelText->_levelText.get()) : "";
    return {{"index", s.levels->CurrentLevelIndex()},
            {"label", label},
            {"entry", entry},
            {"started", s.game->IsGameStarted()}};
}

// The sounds started in the last frame, in order, as the recording backend of a headless run
// heard them (none with any other backend), and the loops playing: wanted by the game, with
// the sound on and a backend to play them, in a window as headless.
json Sounds() {
    json started = json::array(), loops = json::array();
    // The cast gives null for any other backend, which leaves "started" empty.
    if (const auto* heard = dynamic_cast<const engine::RecordingSound*>(engine::Sound::backend()))
        for (engine::SoundId id : heard->StartedIn(engine::Time::frameCount()))
            started.push_back(ToString(static_cast<GameSound>(id)));
    if (engine::Sound::backend() && engine::Sound::enabled())
        for (int i = 0; i < static_cast<int>(GameSound::Count); ++i)
            if (engine::Sound::looping(static_cast<engine::SoundId>(i)))
                loops.push_back(ToString(static_cast<GameSound>(i)));
    return {{"started", started}, {"loops", loops}};
}

// The shop drag under way: the ghost's type (null when none is carried) and whether the press
// on a button was refused for want of coins.
json Shop(const MainScene& s) {
    // Both fields are present even when no drag is under way, so readers need no test for missing
    // keys. One button can supply the ghost and another the refusal, since the loop looks at the
    // whole bar.
    json shop = {{"ghost", nullptr}, {"refused", false}};
    for (const ConsumableUI* button : s.hud.shop) {
        if (!button) continue;
        if (button->_newConsumableModel) shop["ghost"] = TypeName(button->_type);
        if (button->_refusedPress) shop["refused"] = true;
    }
    return shop;
}

json Events() {
    const EventManager* hub = EventManager::Instance();
    // Without an event manager the section is an empty object, with none of the names below.
    if (!hub) return json::object();
    const EventManager::Trace& t = hub->trace();
    return {{"Shot", t.Shot},
            {"CheckLoss", t.CheckLoss},
            {"BuyConsumable", t.BuyConsumable},
            {"MergeConsumable", t.MergeConsumable},
            {"FixConsumable", t.FixConsumable},
            {"MoveConsumable", t.MoveConsumable},
            {"FightStart", t.FightStart},
            {"FightEnd", t.FightEnd},
            {"Loss", t.Loss},
            {"Win", t.Win}};
}

// Gives an array in the order red, green, blue, alpha, each rounded to thousandths: 0.1236 becomes
// 0.124.
json ColorJson(const engine::Color& c) {
    auto round3 = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
    return {round3(c.r), round3(c.g), round3(c.b), round3(c.a)};
}

json Prefs() {
    json p = json::object();
    for (const auto& [key, value] : engine::PreferenceStore::Current().values()) {
        const std::string& name = key;  // clang before 16 cannot capture a structured binding
        // Each stored alternative is assigned with its own type, so a number stays a number in the
        // dump and a string stays a string.
        std::visit([&p, &name](const auto& v) { p[name] = v; }, value);
    }
    return p;
}

}  // namespace

// The callbacks keep the scene's address, not a copy, so the scene must outlive any later use of
// the runner's targets and dumps.
void RegisterAutomation(engine::automation::Runner& runner, const MainScene& scene) {
    const MainScene* s = &scene;
    runner.AddResolver([s](const std::string& name, Gesture gesture) -> std::optional<Vector2> {
        const std::string_view n = name;
        for (const auto& [prefix, player] :
             {std::pair<std::string_view, bool>{"cell:player:", true}, {"cell:opponent:", false}})
            if (n.substr(0, prefix.size()) == prefix) {
                int index = 0;
                // A cell name with a bad index ends the search here with no point; it is not tried
                // as any other kind of target.
                if (!ParseIndex(n.substr(prefix.size()), index)) return std::nullopt;
                return ResolveCell(*s, player, index, gesture);
            }
        // Unlike cells, the targets from here on ignore the gesture: the pointer itself goes to
        // the element's centre, with no drag offset taken off.
        for (const ConsumableUI* shop : s->hud.shop)
            if (n == std::string("shop:") + TypeName(shop->_type))
                return ElementCentre(&shop->gameObject());
        if (n == "zone:fight") return ElementCentre(s->hud.fightZone);
        if (n == "zone:endFight") return ElementCentre(s->hud.endFightZone);
        if (n == "button:next") return ElementCentre(&s->hud.nextButton->gameObject());
        if (n == "button:replay") return ElementCentre(&s->hud.replayButton->gameObject());
        if (n == "toggle:haptics") return ElementCentre(&s->hud.haptics->gameObject());
        if (n == "toggle:sound") return ElementCentre(&s->hud.sound->gameObject());
        if (n == "button:pause") return ElementCentre(&s->hud.pause.pauseButton->gameObject());
        if (n == "button:resume") return ElementCentre(&s->hud.pause.resumeButton->gameObject());
        // What follows the prefix is searched for under the canvas at each call, so the same name
        // can lead to a different element once another one is shown.
        if (n.substr(0, 3) == "ui:")
            return ElementCentre(FindShownElement(s->hud.canvas->gameObject(), n.substr(3)));
        return std::nullopt;
    });
    runner.AddDumpSection([s](json& dump) {
        // Either singleton may be absent. The two boards then become empty arrays, so code that
        // loops over them still works, and "opponentEnded" reads false.
        const LevelGrids* grids = LevelGrids::Instance();
        const OpponentAI* opponent = OpponentAI::Instance();
        dump["level"] = Level(*s);
        dump["purse"] = s->player->GetCoinCount();
        json prices = json::object();
        for (const ItemType& row : kItemTypes) prices[row.name] = s->prices->GetPrice(row.type);
        dump["prices"] = std::move(prices);
        dump["player"] = grids ? Cells(grids->playerGrid) : json::array();
        dump["opponent"] = grids ? Cells(grids->opponentGrid) : json::array();
        dump["opponentEnded"] = opponent && opponent->Ended;
        dump["hud"] = Hud(*s);
        const auto* fight = s->world.fightView;
        dump["camera"] = {{"fightPriority", fight ? fight->priority() : 0}};
        dump["shop"] = Shop(*s);
        dump["events"] = Events();
        // Wrapping nullptr in json gives both branches of the conditional one type.
        dump["ground"] = s->world.ground ? ColorJson(s->world.ground->color()) : json(nullptr);
        dump["sound"] = Sounds();
        dump["prefs"] = Prefs();
    });
}

}  // namespace content
