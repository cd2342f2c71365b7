#pragma once
// Moves the view to the fight camera when the fight starts and back to the default view when
// the fight ends or the level is decided. The default view is a virtual camera of priority 10:
// the fight camera at 11 is above it, at 9 below. Repeated calls change nothing.
#include "board/Singleton.h"
#include "engine/core/Object.h"

namespace engine {
class VirtualCamera;
}

class CameraController : public Singleton<CameraController> {
  public:
    static constexpr int kFightPriority = 11;
    static constexpr int kBackPriority = 9;

    engine::Ref<engine::VirtualCamera> _fightCamera;  // frames the opponent's grid

    void Back();

  protected:
    void Start() override;

  private:
    void Fight();
};
