#pragma once
// Small stand-ins for the three interfaces the board calls upward (board/I*.h), so that the
// board's tests build on the board alone: a start balance, a fight zone that shows an object,
// an opponent that notes its end. Each is found the way the real one is, through its slot.
#include <cstdint>

#include "board/IFightZoneDisplay.h"
#include "board/IOpponentEnd.h"
#include "board/IStartingBalance.h"
#include "board/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace board_testing {

// A service of the scene as the price list is: a singleton that gives the start balance.
class FakeStartingBalance : public Singleton<FakeStartingBalance>, public IStartingBalance {
  public:
    int32_t balance = 130;
    int32_t StartingBalance() const override { return balance; }
};

class FakeFightZone : public engine::Component, public IFightZoneDisplay {
  public:
    engine::Ref<engine::SceneObject> zone;  // shown from a bomb's pick-up to its drop
    int entered = 0;
    void ShowFight() override { zone->SetActive(true); }
    void HideFight() override { zone->SetActive(false); }
    void EnterFightZoneAt(engine::Vector2) override { ++entered; }
};

class FakeOpponentEnd : public engine::Component, public IOpponentEnd {
  public:
    bool Ended = false;
    void EndOpponent() override { Ended = true; }
};

}  // namespace board_testing
