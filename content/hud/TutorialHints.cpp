#include "content/hud/TutorialHints.h"

#include <string>

#include "board/Cell.h"
#include "board/Consumable.h"
#include "board/ItemTypes.h"
#include "board/LevelGrids.h"
#include "content/hud/HudKit.h"
#include "economy/ConsumableUI.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/TutorialUIController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using namespace hud;

// The drag hint serves both tutorials: the first drags tools onto the ruined start home, the
// second one home onto the other. It reads the board each time it is shown and says which.
class DragHintText : public engine::Component {
  public:
    engine::Ref<engine::Text> _text;

  protected:
    void OnEnable() override {
        if (engine::Text* text = _text.get())
            text->SetText(RuinOnBoard() ? "<b>Drag the tools onto the broken home</b>"
                                        : "<b>Drag one home onto the other</b>");
    }

  private:
    static bool RuinOnBoard() {
        const LevelGrids* grids = LevelGrids::Instance();
        if (!grids) return false;
        for (const auto& cell : grids->playerGrid) {
            const Consumable* item = cell ? cell->GetConsumable() : nullptr;
            if (item && item->IsDestoyed()) return true;
        }
        return false;
    }
};

// A card anchored at the bottom (over the shop) or the top (over the board) of the screen.
SceneObject& Hint(SceneObject& hud, const char* name, engine::Vector2 anchor,
                  engine::Vector2 position, float width, const char* line,
                  engine::Text** textOut = nullptr) {
    SceneObject& card = Element(hud, name, anchor, position, {width, 100}, {0.5f, anchor.y});
    Paint(card, palette::kCard, 40);
    SceneObject& edge = Stretched(card, std::string(name) + "Edge", {0, 0}, {0, 1});
    edge.GetComponent<engine::RectTransform>()->SetSizeDelta({22, 0});
    Paint(edge, palette::kOrange, 11);
    // Clear of the edge strip, so that a long line shrinks before it runs over it.
    SceneObject& box = Stretched(card, std::string(name) + "TextBox", {0, 0}, {1, 1}, 20);
    box.GetComponent<engine::RectTransform>()->SetSizeDelta({-52, -32});
    engine::Text& text = Label(box, std::string(name) + "Text", line, 46, palette::kInk);
    if (textOut) *textOut = &text;
    card.SetActive(false);
    return card;
}

// The second tutorial's warning over the threatened cell: a red speech card whose tail points
// down at the home. Its pivot is the tail's tip, which ScreenCallout keeps on the cell.
SceneObject& WarningCard(SceneObject& hud) {
    SceneObject& card =
        Element(hud, "TutorialWarningCard", {0.5f, 0.5f}, {0, 0}, {400, 170}, {0.5f, 0});
    SceneObject& bubble = Element(card, "WarningBubble", {0.5f, 1}, {0, 0}, {400, 130}, {0.5f, 1});
    Shape(card, "WarningTail", {0, -52}, {46, 46}, palette::kBomb, 6, 45);
    Paint(bubble, palette::kBomb, 40);
    SceneObject& box = Stretched(bubble, "WarningTextBox", {0, 0}, {1, 1}, 18);
    Label(box, "WarningText", "Bomb lands here!", 48, Color::White());
    card.SetActive(false);
    return card;
}

}  // namespace

TutorialHints BuildTutorialHints(SceneObject& hud, ConsumableUI* const shop[kItemTypeCount]) {
    TutorialHints out;
    // Just above the shop bar (which ends 344 units up), centred over each button, and below
    // the player's near row of tiles, which the shop's drag aims at.
    constexpr float kOverShop = 352;
    constexpr float kHomeX = -340, kBombX = 0, kToolsX = 340;
    constexpr engine::Vector2 kBottom{0.5f, 0}, kTop{0.5f, 1};
    constexpr float kUnderTopBar = -326;

    engine::Text* dragText = nullptr;
    out.hints[0] = &Hint(hud, "HintBuyTools", kBottom, {kToolsX - 40, kOverShop}, 380, "Buy tools");
    out.hints[1] = &Hint(hud, "HintDrag", kTop, {0, kUnderTopBar}, 860,
                         "Drag the tools onto the broken home", &dragText);
    out.hints[1]->AddComponent<DragHintText>()._text = dragText;
    out.hints[2] = &Hint(hud, "HintBuyHome", kBottom, {kHomeX + 40, kOverShop}, 380, "Buy a home");
    out.hints[3] = &Hint(hud, "HintBuyBomb", kBottom, {kBombX, kOverShop}, 380, "Buy a bomb");
    out.hints[4] =
        &Hint(hud, "HintShoot", kTop, {0, kUnderTopBar}, 860, "Drag the bomb onto the enemy");
    out.hints[5] = &Hint(hud, "HintDodge", kTop, {0, kUnderTopBar}, 860,
                         "A bomb is coming! Move your home away");

    SceneObject& object = hud.scene().CreateObject("TutorialUIController", &hud.transform());
    SceneObject& warningCard = WarningCard(hud);
    object.AddComponent<engine::RectTransform>();
    TutorialUIController& controller = object.AddComponent<TutorialUIController>();
    const auto button = [shop](ConsumableType type) -> SceneObject* {
        ConsumableUI* ui = shop[ItemTypeIndex(type)];
        return ui ? &ui->gameObject() : nullptr;
    };
    controller._homeButton = button(ConsumableType::Home);
    controller._bombButton = button(ConsumableType::Bomb);
    controller._toolsButton = button(ConsumableType::Tools);
    controller._toolCreating = out.hints[0];
    controller._toolUsing = out.hints[1];
    controller._homeCreating = out.hints[2];
    controller._bombCreating = out.hints[3];
    controller._shooting = out.hints[4];
    controller._dodging = out.hints[5];
    controller._warningCard = &warningCard;
    out.controller = &controller;
    return out;
}

}  // namespace content
