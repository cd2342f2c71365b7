/*
 * Runs one shop button's drag from press to purchase. A press checks the balance and either starts
 * a drag with a ghost model or records a refusal; drag events then move the ghost and the cell
 * highlight. The release closes the drag first and only then looks for a cell, rechecks the
 * balance, creates the item and pays. _isDrag is the gate between these steps: without it, moves
 * and releases change nothing on the board. CheckCoins also stores the price that the release
 * later spends.
 */
#include "economy/ConsumableUI.h"

#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/GameSound.h"
#include "board/LevelGrids.h"
#include "economy/DragRays.h"
#include "economy/IDropNotice.h"
#include "economy/PriceManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace {
Controller* PlayerAccount() {
    Controllers* controllers = Controllers::Instance();
    return controllers ? controllers->_player.get() : nullptr;
}
}  // namespace

void ConsumableUI::Start() {
    if (Controller* player = PlayerAccount())
        player->CoinsUpdate.Add(this, &ConsumableUI::OnCoinsUpdate);
}

// Stores the price in _price as a side effect. Without a price manager the price is 0, so any
// balance of zero or more passes; without a player account the answer is false.
bool ConsumableUI::CheckCoins() {
    const PriceManager* prices = PriceManager::Instance();
    _price = prices ? prices->GetPrice(_type) : 0;
    const Controller* player = PlayerAccount();
    return player && player->GetCoinCount() >= _price;
}

void ConsumableUI::OnCoinsUpdate(int coins) {
    const PriceManager* prices = PriceManager::Instance();
    _price = prices ? prices->GetPrice(_type) : 0;
    // A balance equal to the price counts as enough: at a price of 195, 194 coins dim the button
    // and 195 do not.
    if (_inactiveBG) _inactiveBG->SetActive(coins < _price);
}

void ConsumableUI::OnPointerDown(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    if (_newConsumableModel) return;  // another finger is already dragging from here
    _refusedPress = false;
    if (!CheckCoins()) {
        _refusedPress = true;
        if (_coinsAnim) _coinsAnim->SetTrigger(kCantBuy);
        PlayGameSound(GameSound::CantBuy);
        return;
    }
    _isDrag = true;
    PlayGameSound(GameSound::ShopPickUp);
    if (_view) _view->SetActive(false);
    if (LevelGrids* grids = LevelGrids::Instance()) grids->EmptyHighlighter();
    if (!_consumable) return;
    // If the ray finds no ground there is no ghost, but the drag is already under way and can
    // still end in a purchase.
    if (auto ground = drag_rays::GroundPoint(drag_rays::Aim(position, _offset)))
        _newConsumableModel =
            &scene().Instantiate(*_consumable, *ground, engine::Quaternion(1, 0, 0, 0));
}

void ConsumableUI::OnDrag(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    if (!_isDrag) return;
    if (auto ground = drag_rays::GroundPoint(drag_rays::Aim(position, _offset)))
        if (_newConsumableModel)
            _newConsumableModel->transform().SetPosition(*ground +
                                                         engine::Vector3(0, kGhostLift, 0));
    Cell* found = drag_rays::FindCell(drag_rays::Aim(position, _offset, kCellRayLift),
                                      drag_rays::kPlayerCell);
    // The highlight changes only on leaving the player's cells or reaching a different empty one;
    // over an occupied cell the previous highlight stays.
    if (!found) {
        EndHighlight();
    } else if (found != _chosenCell.get() && !found->GetConsumable()) {
        EndHighlight();
        _chosenCell = found;
        if (found->_view) found->_view->OnHighlight();
    }
}

void ConsumableUI::EndHighlight() {
    if (Cell* cell = _chosenCell.get(); cell && cell->_view) cell->_view->OnHighlightEnd();
    _chosenCell = nullptr;
}

void ConsumableUI::OnPointerUp(const engine::PointerEventData& data) {
    const engine::Vector2 position = data.position;
    const bool refused = _refusedPress;
    _refusedPress = false;
    if (refused) TellDropRefusal(DropRefusal::NotEnoughCoins, position);
    if (!_isDrag) return;  // a refused or cancelled press leads to no purchase
    // Ending the drag before the checks means each early return below leaves the button, marks and
    // highlight already restored.
    EndDrag();

    Cell* cell = drag_rays::FindCell(drag_rays::Aim(position, _offset, kCellRayLift),
                                     drag_rays::kPlayerCell);
    if (!cell) return TellDropRefusal(DropRefusal::OffTheGrid, position);
    // The balance may have changed during the drag, so it is checked again, which also refreshes
    // _price for the payment.
    if (!CheckCoins()) return TellDropRefusal(DropRefusal::NotEnoughCoins, position);
    Consumable* item = cell->CreateConsumable(_type);
    if (!item)  // nothing is paid
        return TellDropRefusal(cell->_isFired && !cell->GetConsumable() ? DropRefusal::TileBurning
                                                                        : DropRefusal::TileTaken,
                               position);
    // Not null here, because CheckCoins returns false without a player account.
    Controller* player = PlayerAccount();
    player->SpendCoins(_price);
    PlayGameSound(GameSound::Purchase);
    PlayGameSound(GameSound::Drop);
    item->Activate(player);
    // Announced after the payment, since PriceManager raises the price when it counts a purchase.
    if (EventManager* hub = EventManager::Require("ConsumableUI")) hub->OnBuyConsumable(_type);
}

void ConsumableUI::EndDrag() {
    _isDrag = false;
    if (engine::SceneObject* ghost = _newConsumableModel.get()) scene().Destroy(*ghost);
    _newConsumableModel = nullptr;
    if (_view) _view->SetActive(true);
    if (LevelGrids* grids = LevelGrids::Instance()) grids->EmptyHighlighterEnd();
    EndHighlight();
}

void ConsumableUI::CancelDrag() {
    _refusedPress = false;
    if (_isDrag) EndDrag();
}
