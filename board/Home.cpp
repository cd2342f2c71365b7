#include "board/Home.h"

#include "board/ConsumableView.h"
#include "board/Controller.h"
#include "board/Controllers.h"
#include "board/GameSound.h"
#include "board/LevelGrids.h"

void Home::Start() {
    // The routine's first payout runs at once, with the template's count, before the switch.
    StartRoutine(CoinGenerator());
    _generatingCount = kPayout;
}

engine::Routine Home::CoinGenerator() {
    for (;;) {
        // Nothing is paid once the level is decided: the purse would count on behind the
        // level-up or game-over panel for coins the next level never sees.
        const LevelGrids* grids = LevelGrids::Instance();
        if (_isActive && !_isDestroyed && !(grids && grids->Decided())) {
            if (Controller* account = _controller.get()) {
                account->GenerateCoin(_generatingCount);
                // Only the player's own income is heard: the opponent's would double the
                // ticks for coins the player never gets.
                const Controllers* sides = Controllers::Instance();
                if (sides && sides->_player.get() == account) PlayGameSound(GameSound::Payout);
            }
            if (_view) _view->OnCoinGenerate(_generatingCount);
        }
        co_await engine::WaitForSeconds{_generatingTime};
    }
}

void Home::OnHeal() {
    if (_view) _view->OnHeal();
}

void Home::OnRain() {
    Consumable::OnRain();
    if (_view) _view->OnRain();
}

void Home::MergeFeedback() {
    if (Level == 1) _generatingCount = kPayoutLevel1;
    if (Level == 2) _generatingCount = kPayoutLevel2;
    Consumable::MergeFeedback();
}

void Home::DestroyFeedback() {
    if (_view) _view->ShowDestroyed();
    Consumable::DestroyFeedback();
}
