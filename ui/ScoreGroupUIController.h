#pragma once
// The HUD's counters, one per kind of score. Several may share a kind: the first in list
// order wins every lookup.
#include <string>
#include <vector>

#include "board/Singleton.h"
#include "economy/ICoinCounter.h"
#include "engine/core/Object.h"
#include "ui/ScoreType.h"

class ScoreUIController;

class ScoreGroupUIController : public Singleton<ScoreGroupUIController>, public ICoinCounter {
  public:
    std::vector<engine::Ref<ScoreUIController>> _scoreUIControllers;

    // Shows `scoreText` on the first counter of that kind and pulses it; nothing without one.
    void SetScoreText(ScoreType scoreType, const std::string& scoreText);
    // The player's coins, as the purse reports them.
    void ShowCoins(int coins) override { SetScoreText(ScoreType::Coin, std::to_string(coins)); }
    // The icon of the first counter of that kind, or none.
    engine::Transform* GetScoreTransform(ScoreType scoreType) const;
    // Authoring: refills the list with the active counters on this object and below, in
    // hierarchy order.
    void CollectScoreUIs();

  private:
    ScoreUIController* Find(ScoreType scoreType) const;
};
