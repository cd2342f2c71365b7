#pragma once
// A Home pays coins into the account of the side that activated it, at a fixed rhythm, for as
// long as it exists: the template's `_generatingCount` at once on its first frame, then 14 per
// tick, 25 at level 1, 45 at level 2. A ruined Home keeps the rhythm but pays nothing until it
// is repaired; one never activated never pays.
#include "board/Consumable.h"

class Home : public Consumable {
  public:
    // Seconds between two payouts; > 0. The defaults are the shipped template's.
    float _generatingTime = 1.0f;
    // Coins per payout; the template's value is the very first payout only.
    int _generatingCount = 50;

    void OnHeal() override;
    void OnRain() override;
    void MergeFeedback() override;
    void DestroyFeedback() override;

    engine::Routine CoinGenerator();

    static constexpr int kPayout = 14;  // level 0, from the first tick after the first
    static constexpr int kPayoutLevel1 = 25;
    static constexpr int kPayoutLevel2 = 45;

  protected:
    void Start() override;
};
