#pragma once
// The HUD's service. For now only the fight zone that a dragged bomb shows and hides; the
// panels, the shop labels, the haptics toggle and the fight controls come with the HUD.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class UIController : public Singleton<UIController> {
  public:
    engine::Ref<engine::SceneObject> _fight;  // the fight zone, shown while a bomb is dragged

    void ShowFight();
    void HideFight();

  protected:
    void Awake() override;
};
