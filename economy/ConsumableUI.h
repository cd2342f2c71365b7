#pragma once
// One shop button. The player buys by dragging: a press the purse can pay for lifts a ghost
// of the item out of the button and marks every empty player cell; the drag highlights the
// empty cell under the ghost; the release over an empty player cell places the item, pays,
// activates it for the player and announces the purchase. A button the purse cannot pay for
// is dimmed, and a press on it plays the "CantBuy" refusal instead.
#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Types.h"
#include "ui/UiSeams.h"

class Cell;

class ConsumableUI : public engine::Component {
public:
    // Designer settings.
    ConsumableType _type = ConsumableType::Null;
    const engine::Template* _consumable = nullptr;  // the ghost model
    engine::Ref<engine::SceneObject> _view;         // the button's picture, hidden while dragging
    engine::Vector3 _offset{0, 0, 0};               // screen pixels, added before any ray
    engine::Ref<engine::SceneObject> _inactiveBG;   // the dimming

    // State.
    engine::Ref<engine::SceneObject> _newConsumableModel;  // the ghost while dragging
    engine::Ref<Cell> _chosenCell;                         // the highlighted empty cell
    int _price = 0;
    bool _isDrag = false;
    engine::Ref<TextSeam> text;  // the price label, written by UIController::UpdatePrices

    // Takes the price afresh; true when the player's balance covers it.
    bool CheckCoins();
    // The dimming follows every change of the balance (not a change of price).
    void OnCoinsUpdate(int coins);

protected:
    void Start() override;
};
