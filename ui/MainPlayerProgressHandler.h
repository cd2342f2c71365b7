#pragma once
// Chooses, on creation, which of two progress bars the HUD uses: the single-player one when
// its object is itself marked active (whatever its parents), the multiplayer one otherwise.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/IProgressBar.h"

class LevelProgressController;

class MainPlayerProgressHandler : public engine::Component, public IProgressBar {
  public:
    engine::Ref<LevelProgressController> _defaultProgressController;
    engine::Ref<LevelProgressController> _multiplayerProgressController;
    engine::Ref<LevelProgressController> _currentProgressController;  // chosen on creation

    void Reset() override;
    float GetProgress() const override;
    void SetProgress(float progress, bool isWithAnimation) override;

  protected:
    void Awake() override;
};
