#include "economy/ConsumableUI.h"

#include "board/Controllers.h"
#include "economy/PriceManager.h"
#include "engine/core/SceneObject.h"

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

bool ConsumableUI::CheckCoins() {
    const PriceManager* prices = PriceManager::Instance();
    _price = prices ? prices->GetPrice(_type) : 0;
    const Controller* player = PlayerAccount();
    return player && player->GetCoinCount() >= _price;
}

void ConsumableUI::OnCoinsUpdate(int coins) {
    const PriceManager* prices = PriceManager::Instance();
    _price = prices ? prices->GetPrice(_type) : 0;
    if (_inactiveBG) _inactiveBG->SetActive(coins < _price);
}
