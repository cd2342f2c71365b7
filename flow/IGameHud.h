#pragma once
// What the level flow asks of the HUD: the level number and its progress, the panels, the
// tutorial banner, and the two panel buttons it listens to. UIController implements it.
#include "engine/core/Event.h"

class IGameHud {
  public:
    virtual engine::Event<>& NextLevelClicked() = 0;
    virtual engine::Event<>& ReplayClicked() = 0;
    virtual void SetLevel(int levelNumber) = 0;  // the number shown: index + 1
    virtual void SetLevelProgress(float progress) = 0;
    virtual void ShowTutorial() = 0;
    virtual void HideTutorial() = 0;
    virtual void ShowLevelUp() = 0;
    virtual void ShowGameOver() = 0;

  protected:
    ~IGameHud() = default;
};
