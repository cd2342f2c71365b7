#pragma once
// The player's coin account: back to the start balance at every level load (nothing carries
// over between levels), and shown on the HUD's coin counter after every change.
#include "board/Controller.h"

class PlayerController : public Controller {
  protected:
    // Replaces the base creation step: reset (which notifies), bind the reset to every level
    // load, notify once more.
    void Awake() override;
    // Raises CoinsUpdate, then writes the balance into the HUD's coin counter.
    void UpdateCoinCount() override;

  private:
    void OnLevelLoad() { Reset(); }
};
