#pragma once
// One shop button. The player buys by dragging: a press the purse can pay for lifts a ghost
// of the item out of the button and marks every empty player cell; the drag highlights the
// empty cell under the ghost; the release over an empty player cell places the item, pays,
// activates it for the player and announces the purchase. A button the purse cannot pay for
// is dimmed, and a press on it plays the "CantBuy" refusal instead.
//
// Only a press that started a drag leads to a purchase: the release after a refused press buys
// nothing, even when the balance has reached the price meanwhile, since the player was shown
// neither a ghost nor the free cells.
//
// Rays: the ground ray through pointer + _offset; the cell ray through pointer + _offset +
// 100 pixels up.
#include "board/ConsumableType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandlers.h"

class Cell;
namespace engine {
class Animator;
class Text;
}  // namespace engine

class ConsumableUI : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
  public:
    // Designer settings.
    ConsumableType _type = ConsumableType::Null;
    const engine::Template* _consumable = nullptr;  // the ghost model
    engine::Ref<engine::SceneObject> _view;         // the button's picture, hidden while dragging
    engine::Vector3 _offset{0, 0, 0};               // screen pixels, added before any ray
    engine::Ref<engine::SceneObject> _inactiveBG;   // the dimming
    engine::Ref<engine::Animator> _coinsAnim;       // plays the refusal on "CantBuy"

    // State.
    engine::Ref<engine::SceneObject> _newConsumableModel;  // the ghost while dragging
    engine::Ref<Cell> _chosenCell;                         // the highlighted empty cell
    int _price = 0;
    bool _isDrag = false;
    bool _refusedPress = false;      // the press under way was refused ("CantBuy"); for the dump
    engine::Ref<engine::Text> text;  // the price label, written by UIController::UpdatePrices

    static constexpr float kCellRayLift = 100;  // pixels
    static constexpr float kGhostLift = 0.5f;   // world units above the ground
    static constexpr const char* kCantBuy = "CantBuy";

    // Pointer notifications of the button's element.
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    // Ends the drag under way without buying (a pause): the ghost, the marks and the highlight
    // go, the button's picture comes back, and the release that follows buys nothing.
    void CancelDrag();

    // Takes the price afresh; true when the player's balance covers it.
    bool CheckCoins();
    // The dimming follows every change of the balance (not a change of price).
    void OnCoinsUpdate(int coins);

  protected:
    void Start() override;

  private:
    void EndHighlight();
    void EndDrag();
};
