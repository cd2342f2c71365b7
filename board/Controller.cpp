/*
 * Keeps a coin balance that starts from the price service and changes through income, spending and
 * reset. Each of these stores the new balance before calling UpdateCoinCount, so a listener that
 * reads the account back finds the value it was sent.
 */
#include "board/Controller.h"

#include <limits>

#include "board/IStartingBalance.h"
#include "engine/core/ServiceSlot.h"

int32_t Controller::StartBalance() {
    // The service is always in the main scene; a scene without one starts the account at 0.
    const IStartingBalance* prices = engine::ServiceSlot<IStartingBalance>::Get();
    return prices ? prices->StartingBalance() : 0;
}

void Controller::Awake() {
    _coinCount = StartBalance();
}

void Controller::GenerateCoin(int count) {
    // Added in 64 bits, as a 32-bit sum could overflow before the limits are tested: 2147483640 +
    // 14 is held at 2147483647.
    const int64_t sum = static_cast<int64_t>(_coinCount) + count;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    _coinCount = static_cast<int32_t>(sum > kMax ? kMax : sum < kMin ? kMin : sum);
    UpdateCoinCount();
}

bool Controller::SpendCoins(int count) {
    // A price equal to the balance is accepted and leaves 0.
    if (_coinCount < count) return false;
    _coinCount -= count;
    UpdateCoinCount();
    return true;
}

void Controller::UpdateCoinCount() {
    if (CoinsUpdate.HasListeners()) CoinsUpdate.Raise(_coinCount);
}

void Controller::Reset() {
    _coinCount = StartBalance();
    UpdateCoinCount();
}
