#pragma once
// One bar's place marker: the first-place indicator or the other-place one, never both. Starts
// on the other place.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ProgressFirstPlaceChanger : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> _firstPlaceIndicator;
    engine::Ref<engine::SceneObject> _otherPlaceIndicator;

    void SetFirstPlace(bool isFirstPlace);

  protected:
    void Awake() override { SetFirstPlace(false); }
};
