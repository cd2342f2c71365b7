#pragma once
// One side's coin account. The balance has no upper bound beyond its 32-bit range: income that
// would pass INT32_MAX stops there instead of wrapping to a negative balance.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Controller : public engine::Component {
  public:
    // Raised with the new balance by every change (UpdateCoinCount), when it has listeners.
    engine::Event<int> CoinsUpdate;

    // Adds `count`, then UpdateCoinCount().
    void GenerateCoin(int count);
    // False, changing nothing, when the balance is below `count`; otherwise pays and notifies.
    bool SpendCoins(int count);
    int GetCoinCount() const { return _coinCount; }

  protected:
    // The creation step: the balance becomes PriceManager's CoinsAtAtart, without notifying.
    // PlayerController replaces it.
    void Awake() override;
    virtual void UpdateCoinCount();
    // Back to CoinsAtAtart, then UpdateCoinCount() (notifies even when the balance is unchanged).
    void Reset();

    int32_t _coinCount = 0;

  private:
    static int32_t StartBalance();
};
