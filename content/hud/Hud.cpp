#include "content/hud/Hud.h"

#include <string>

#include "board/ItemTypes.h"
#include "content/board/ItemContent.h"
#include "content/hud/HudKit.h"
#include "content/hud/ShopBarBackdrop.h"
#include "economy/ConsumableUI.h"
#include "economy/Merging.h"
#include "economy/Shooting.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/DragDemoHand.h"
#include "ui/DropNotice.h"
#include "ui/FightEndUI.h"
#include "ui/FightUI.h"
#include "ui/LevelProgressController.h"
#include "ui/LevelText.h"
#include "ui/MainPlayerProgressHandler.h"
#include "ui/ScoreGroupUIController.h"
#include "ui/ScoreUIController.h"
#include "ui/ThreatIndicator.h"
#include "ui/UIController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using namespace hud;

constexpr float kTop = 1, kBottom = 0, kLeft = 0, kRight = 1, kMid = 0.5f;

// "Lv. 1" over a slim progress bar.
void BuildLevelGroup(SceneObject& hud, UIController& ui) {
    SceneObject& group =
        Element(hud, "LevelGroup", {kMid, kTop}, {0, -36}, {460, 160}, {kMid, kTop});
    SceneObject& labelBox =
        Element(group, "LevelLabel", {kMid, kTop}, {0, 0}, {300, 100}, {kMid, kTop});
    Paint(labelBox, palette::kShadow, 50);
    engine::Text& label = Label(labelBox, "LevelText", "Lv. 1", 68, Color::White());
    label.SetRichText(false);
    auto& levelText = labelBox.AddComponent<LevelText>();
    levelText._levelText = &label;
    ui._levelText = &levelText;

    SceneObject& bar =
        Element(group, "LevelProgress", {kMid, kBottom}, {0, 14}, {340, 30}, {kMid, kBottom});
    Paint(bar, palette::kShadow, 15);
    SceneObject& fillArea = Stretched(bar, "FillArea", {0, 0}, {1, 1}, 5);
    SceneObject& fill = Stretched(fillArea, "Fill");
    Paint(fill, palette::kCoin, 12);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetValue(0);
    auto& progress = bar.AddComponent<LevelProgressController>();
    progress._levelSlider = &slider;
    auto& handler = group.AddComponent<MainPlayerProgressHandler>();
    handler._defaultProgressController = &progress;
    handler._multiplayerProgressController = &progress;  // the single-player layout only
    ui._levelProgressController = &handler;
}

ScoreGroupUIController& BuildCoinCounter(SceneObject& hud) {
    SceneObject& counter =
        Element(hud, "Coins", {kLeft, kTop}, {36, -44}, {330, 112}, {kLeft, kTop});
    Paint(counter, palette::kShadow, 56);
    SceneObject& icon = Element(counter, "CoinIcon", {kLeft, kMid}, {58, 0}, {92, 92});
    CoinIcon(icon, 92);
    SceneObject& number =
        Element(counter, "CoinNumber", {kLeft, kMid}, {132, 0}, {190, 100}, {kLeft, kMid});
    engine::Text& text =
        Label(number, "CoinText", "130", 62, Color::White(), TextAnchor::MiddleLeft);
    text.SetRichText(false);
    text.SetFontSize(62);
    auto& scores = counter.AddComponent<ScoreGroupUIController>();
    auto& score = counter.AddComponent<ScoreUIController>();
    score.type = ScoreType::Coin;
    score._imageTransform = &icon;
    score._scoreText = &text;
    scores._scoreUIControllers.emplace_back(&score);
    return scores;
}

engine::Toggle& BuildHapticsToggle(SceneObject& hud, UIController& ui) {
    SceneObject& button = Element(hud, "HapticsToggle", {kRight, kTop}, {-TopRowSlot(0), -40},
                                  {kTopRowIcon, kTopRowIcon}, {kRight, kTop});
    Paint(button, palette::kCard, kTopRowIcon / 2, true);
    SceneObject& on = Stretched(button, "HapticOn");
    VibrationIcon(on, kTopRowIcon, true);
    SceneObject& off = Stretched(button, "HapticOff");
    VibrationIcon(off, kTopRowIcon, false);
    auto& toggle = button.AddComponent<engine::Toggle>();
    ui._hapticBtn = &toggle;
    ui._hapticOn = &on;
    ui._hapticOff = &off;
    return toggle;
}

// In the top row's `slot`: beside the haptics toggle, to its left, or in its place.
engine::Toggle& BuildSoundToggle(SceneObject& hud, UIController& ui, int slot) {
    SceneObject& button = Element(hud, "SoundToggle", {kRight, kTop}, {-TopRowSlot(slot), -40},
                                  {kTopRowIcon, kTopRowIcon}, {kRight, kTop});
    Paint(button, palette::kCard, kTopRowIcon / 2, true);
    SceneObject& on = Stretched(button, "SoundOn");
    SpeakerIcon(on, kTopRowIcon, true);
    SceneObject& off = Stretched(button, "SoundOff");
    SpeakerIcon(off, kTopRowIcon, false);
    auto& toggle = button.AddComponent<engine::Toggle>();
    ui._soundBtn = &toggle;
    ui._soundOn = &on;
    ui._soundOff = &off;
    return toggle;
}

void BuildTutorialPanel(SceneObject& hud, UIController& ui) {
    SceneObject& panel =
        Element(hud, "TutorialPanel", {kMid, kTop}, {0, -218}, {960, 124}, {kMid, kTop});
    Paint(panel, palette::kShadow, 42, true);
    // Two lines rather than one shrunk under reading size.
    SceneObject& lines = Stretched(panel, "TutorialLines", {0, 0}, {1, 1}, 16);
    Label(lines, "TutorialText", "Buy, merge equal items, then carry a bomb to the enemy!",
          kSmallestFontSize, Color::White(), TextAnchor::MiddleCenter, false)
        .SetWrap(true);
    ui._tutorialPanel = &panel;
    // A player who has read the rules taps them away; the flow shows them again next launch.
    panel.AddComponent<engine::Button>().onClick.Add(&ui, &UIController::HideTutorial);
}

// One shop button: the item's picture, its price on a pill, and the dimming.
ConsumableUI& BuildShopButton(SceneObject& bar, const char* name, float x, float width,
                              ConsumableType type, Color tint, void (*icon)(SceneObject&, float),
                              const engine::Template* ghost) {
    SceneObject& button = Element(bar, name, {kMid, kMid}, {x, 8}, {width, 276});
    Paint(button, palette::kCard, 44, true);
    SceneObject& view = Element(button, "View", {kMid, kMid}, {0, 40}, {168, 168});
    Paint(view, tint, 84);
    icon(view, 150);

    SceneObject& price =
        Element(button, "Price", {kMid, kBottom}, {0, 22}, {230, 72}, {kMid, kBottom});
    Paint(price, palette::kInk, 36);
    SceneObject& coin = Element(price, "PriceCoin", {kLeft, kMid}, {40, 0}, {48, 48});
    CoinIcon(coin, 48);
    SceneObject& number =
        Element(price, "PriceNumber", {kLeft, kMid}, {76, 0}, {140, 70}, {kLeft, kMid});
    engine::Text& label =
        Label(number, "PriceText", "0", 48, Color::White(), TextAnchor::MiddleLeft);
    label.SetRichText(false);
    // The refusal: the price shakes and swells.
    auto& refusal = price.AddComponent<engine::Animator>();
    engine::AnimationClip clip(ConsumableUI::kCantBuy);
    const float wobble[] = {0, -9, 9, -7, 7, -4, 0};
    for (int i = 0; i < 7; ++i) clip.Rotation(0.06f * static_cast<float>(i), {0, 0, wobble[i]});
    clip.Scale(0, {1, 1, 1}).Scale(0.12f, {1.15f, 1.15f, 1}).Scale(0.36f, {1, 1, 1});
    refusal.SetClip(ConsumableUI::kCantBuy, std::move(clip));

    SceneObject& dim = Stretched(button, "Dim");
    Paint(dim, Color{0.12f, 0.14f, 0.2f, 0.5f}, 44);
    dim.SetActive(false);

    auto& shop = button.AddComponent<ConsumableUI>();
    shop._type = type;
    shop._consumable = ghost;
    shop._view = &view;
    shop._offset = {0, kShopOffsetY, 0};
    shop._inactiveBG = &dim;
    shop._coinsAnim = &refusal;
    shop.text = &label;
    return shop;
}

// The buttons side by side across the bar, in the item table's order ("ShopHome"...): three
// of them 300 pixels wide, 340 apart.
SceneObject& BuildShopBar(SceneObject& hud, HudRefs& refs,
                          const engine::Template* const ghosts[kItemTypeCount]) {
    SceneObject& bar =
        Element(hud, "ShopBar", {kMid, kBottom}, {0, 24}, {1040, 320}, {kMid, kBottom});
    engine::Image& backdrop = Paint(bar, palette::kShadow, 60);
    constexpr float kSpacing = 1020.0f / kItemTypeCount;
    const float first = -kSpacing * static_cast<float>(kItemTypeCount - 1) / 2;
    auto& shown = bar.AddComponent<ShopBarBackdrop>();
    shown._backdrop = &backdrop;
    for (size_t i = 0; i < kItemContent.size(); ++i) {
        const ItemContent& item = kItemContent[i];
        const std::string name = std::string("Shop") + kItemTypes[i].name;
        refs.shop[i] = &BuildShopButton(bar, name.c_str(), first + kSpacing * static_cast<float>(i),
                                        kSpacing - 40, item.type, *item.tint, item.icon, ghosts[i]);
        shown._buttons[i] = &refs.shop[i]->gameObject();
    }
    return bar;
}

// Over the opponent's half: dragging the bomb in here starts the fight.
SceneObject& BuildFightZone(SceneObject& hud) {
    SceneObject& zone = Stretched(hud, "FightZone", {0, 0.53f}, {1, 0.86f}, 0);
    zone.GetComponent<engine::RectTransform>()->SetSizeDelta({-60, 0});
    Paint(zone, Color{0.86f, 0.2f, 0.18f, 0.42f}, 64, true);
    SceneObject& inner = Stretched(zone, "FightZoneBorder", {0, 0}, {1, 1}, 14);
    Paint(inner, Color{1, 1, 1, 0.1f}, 52);
    ArrowUp(zone, {0, 130}, 150, Color::White());  // opaque: its bars overlap at the tip
    SceneObject& text = Element(zone, "FightZoneTextBox", {kMid, kMid}, {0, -20}, {900, 100});
    Label(text, "FightZoneText", "Drag here to attack!", 64, Color::White());
    SceneObject& hint = Element(zone, "FightZoneHintBox", {kMid, kMid}, {0, -100}, {900, 60});
    Label(hint, "FightZoneHint", "then drop the bomb on an enemy tile", kSmallestFontSize,
          Color{1, 1, 1, 0.85f}, TextAnchor::MiddleCenter, false);
    zone.AddComponent<FightUI>();
    zone.SetActive(false);
    return zone;
}

// Over the shop bar's place while the fight is on: sliding back here calls the attack off.
SceneObject& BuildEndFightZone(SceneObject& hud) {
    SceneObject& zone =
        Element(hud, "EndFightZone", {kMid, kBottom}, {0, 24}, {1040, 300}, {kMid, kBottom});
    Paint(zone, Color{0.18f, 0.24f, 0.36f, 0.55f}, 60, true);
    Label(zone, "EndFightText", "Drag here to cancel", 56, Color::White());
    zone.AddComponent<FightEndUI>();
    zone.SetActive(false);
    return zone;
}

// Just above the end-fight zone, at the edge over the player's side that the fight view
// leaves out: a red card that follows the threatened cell's column.
ThreatIndicator& BuildThreatIndicator(SceneObject& hud, engine::Canvas& canvas) {
    SceneObject& holder = Stretched(hud, "ThreatIndicator");
    auto& indicator = holder.AddComponent<ThreatIndicator>();
    SceneObject& card =
        Element(holder, "ThreatCard", {kLeft, kBottom}, {540, 336}, {560, 120}, {kMid, kBottom});
    Paint(card, Color{0.86f, 0.16f, 0.14f, 0.94f}, 40);
    SceneObject& icon = Element(card, "ThreatIcon", {kLeft, kMid}, {62, 0}, {84, 84});
    Warning(icon, 84);
    SceneObject& textBox =
        Element(card, "ThreatTextBox", {kLeft, kMid}, {118, 0}, {424, 100}, {kLeft, kMid});
    engine::Text& text =
        Label(textBox, "ThreatText", "", kSmallestFontSize, Color::White(), TextAnchor::MiddleLeft);
    text.SetRichText(false);
    indicator._card = &card;
    indicator._cardRect = card.GetComponent<engine::RectTransform>();
    indicator._text = &text;
    indicator._canvas = &canvas;
    card.SetActive(false);
    return indicator;
}

// A dark pill with a word, placed by DropNotice over where the finger lifted.
DropNotice& BuildDropNotice(SceneObject& hud, engine::Canvas& canvas) {
    SceneObject& holder = Stretched(hud, "DropNotice");
    auto& notice = holder.AddComponent<DropNotice>();
    SceneObject& card = Element(holder, "DropNoticeCard", {kLeft, kBottom}, {540, 960}, {600, 104});
    Paint(card, Color{0.1f, 0.12f, 0.17f, 0.9f}, 52);
    engine::Text& text = Label(card, "DropNoticeText", "", 46, Color::White());
    text.SetRichText(false);
    notice._card = &card;
    notice._cardRect = card.GetComponent<engine::RectTransform>();
    notice._text = &text;
    notice._canvas = &canvas;
    card.SetActive(false);

    SceneObject& hand =
        Element(holder, "DemoHand", {kLeft, kBottom}, {0, 0}, {150, 150}, {0.3f, 0.9f});
    auto& image = hand.AddComponent<engine::Image>();
    image.SetSprite(kHandSprite);
    image.SetRaycastTarget(false);
    auto& demo = holder.AddComponent<DragDemoHand>();
    demo._hand = &hand;
    demo._rect = hand.GetComponent<engine::RectTransform>();
    demo._canvas = &canvas;
    notice._demoHand = &demo;
    hand.SetActive(false);
    return notice;
}

// Where a panel's card stands: its anchor and pivot (a fraction of the screen) and its offset.
struct CardPlace {
    Vector2 anchor;
    float y;
};
// In the middle of the screen; or low, over the player's grid, so that the enemy's grid (and
// the winning strike) stays in view above it.
constexpr CardPlace kCentred{{kMid, kMid}, 40};
constexpr CardPlace kLow{{kMid, kBottom}, 340};

// A dimmed screen with a card: title, line, and one big button.
engine::Button& BuildPanel(SceneObject& hud, const char* name, CardPlace place, const char* title,
                           Color titleColor, void (*badge)(SceneObject&, float), const char* line,
                           const char* buttonName, const char* buttonText, Color buttonColor,
                           SceneObject*& panelOut) {
    SceneObject& panel = Stretched(hud, name);
    Paint(panel, Color{0.05f, 0.07f, 0.12f, 0.58f}, 0, true);  // holds presses off the board
    SceneObject& card = Element(panel, std::string(name) + "Card", place.anchor, {0, place.y},
                                {860, 720}, place.anchor);
    Paint(card, palette::kCard, 64);
    SceneObject& ribbon = Element(card, "Ribbon", {kMid, kTop}, {0, 0}, {860, 200}, {kMid, kTop});
    Paint(ribbon, titleColor, 64);
    SceneObject& ribbonBase =
        Element(ribbon, "RibbonBase", {kMid, kBottom}, {0, 0}, {860, 64}, {kMid, kBottom});
    Paint(ribbonBase, titleColor, 0);
    Label(ribbon, "Title", title, 84, Color::White());
    SceneObject& badgeBox = Element(card, "BadgeBox", {kMid, kMid}, {0, 105}, {780, 140});
    badge(badgeBox, 120);
    SceneObject& lineBox = Element(card, "LineBox", {kMid, kMid}, {0, -10}, {780, 100});
    Label(lineBox, "Line", line, 46, palette::kInk, TextAnchor::MiddleCenter, false).SetWrap(true);
    engine::Button& button =
        ThickButton(card, buttonName, {0, 70}, {560, 160}, buttonColor, buttonText, 66);
    panel.SetActive(false);
    panelOut = &panel;
    return button;
}

// Full screen and below every other element: receives the presses and releases on the board.
SceneObject& BuildPlayArea(SceneObject& hud, HudRefs& refs) {
    SceneObject& area = Stretched(hud, "PlayArea");
    Paint(area, Color{0, 0, 0, 0}, 0, true);
    // Merging before Shooting: a release during the fight first puts the bomb back on its
    // cell, then fires or misses; a miss over the own grid is then never taken for a move.
    refs.merging = &area.AddComponent<Merging>();
    refs.merging->_offset = {0, kMergeOffsetY, 0};
    refs.shooting = &area.AddComponent<Shooting>();
    return area;
}

}  // namespace

HudRefs BuildHud(engine::Scene& scene, const engine::Template* const ghosts[kItemTypeCount],
                 const DeviceOffers& offers) {
    HudRefs refs;
    SceneObject& hud = scene.CreateObject("HUD");
    hud.AddComponent<engine::RectTransform>();
    refs.canvas = &hud.AddComponent<engine::Canvas>();
    refs.canvas->SetReferenceResolution({1080, 1920});
    // The whole portrait layout stays on screen in a window of any shape: a wide one leaves
    // room at the sides, a tall or narrow one above and below.
    refs.canvas->SetScaleMode(engine::CanvasScaleMode::Expand);
    // A short landscape window would shrink the reference layout's texts below reading size:
    // the smallest stays 12 pixels tall, and the layout, anchored to the edges, closes up.
    refs.canvas->SetMinimumScale(kReadablePixels / kSmallestFontSize);

    // Drawing order is hierarchy order: the play area first, the panels last.
    BuildPlayArea(hud, refs);
    refs.fightZone = &BuildFightZone(hud);
    refs.endFightZone = &BuildEndFightZone(hud);
    refs.threat = &BuildThreatIndicator(hud, *refs.canvas);

    SceneObject& controllerObject = scene.CreateObject("UIController", &hud.transform());
    controllerObject.AddComponent<engine::RectTransform>();
    // The service reads the stored haptics and sound choices on creation: its fields are all
    // set below, before the scene wakes.
    UIController& ui = controllerObject.AddComponent<UIController>();
    refs.ui = &ui;
    ui._fight = refs.fightZone;
    ui._endFight = refs.endFightZone;

    refs.scores = &BuildCoinCounter(hud);
    BuildLevelGroup(hud, ui);
    refs.haptics = &BuildHapticsToggle(hud, ui);
    if (!offers.vibration) refs.haptics->gameObject().SetActive(false);
    const int soundSlot = offers.vibration ? 1 : 0;  // no gap where the haptics toggle is hidden
    refs.sound = &BuildSoundToggle(hud, ui, soundSlot);
    engine::Button& pauseButton = BuildPauseButton(hud, soundSlot + 1);
    BuildTutorialPanel(hud, ui);
    ui._creatingButtons = &BuildShopBar(hud, refs, ghosts);
    for (size_t i = 0; i < UIController::kShopButtons.size(); ++i)
        ui.*UIController::kShopButtons[i].field = refs.shop[i];
    refs.tutorial = BuildTutorialHints(hud, refs.shop);
    refs.dropNotice = &BuildDropNotice(hud, *refs.canvas);  // over the hints, under the panels

    SceneObject* levelUp = nullptr;
    SceneObject* gameOver = nullptr;
    refs.nextButton = &BuildPanel(hud, "LevelUpPanel", kLow, "Level Complete!", palette::kGreen,
                                  &Medals, "The enemy base is in ruins.", "NextButton",
                                  "Next Level", palette::kGreen, levelUp);
    refs.replayButton = &BuildPanel(hud, "GameOverPanel", kCentred, "Level Failed", palette::kBomb,
                                    &Warning, "Your grid was wiped out.", "ReplayButton", "Replay",
                                    palette::kOrange, gameOver);
    ui._levelUpPanel = levelUp;
    ui._gameOverPanel = gameOver;
    refs.nextButton->onClick.Add(&ui, &UIController::OnNextLevelBtnClick);
    refs.replayButton->onClick.Add(&ui, &UIController::OnReplayBtnClick);
    refs.pause =
        BuildPause(hud, pauseButton, *refs.haptics, *refs.sound, offers);  // over everything
    return refs;
}

}  // namespace content
