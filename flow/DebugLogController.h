#pragma once
// Switches the engine's log off when it is created, so that every message logged afterwards,
// warnings and errors included, is dropped. Placed in release scenes; it has no fields and
// never switches the log back on (a scene without it keeps the log).
#include "engine/core/Component.h"

class DebugLogController : public engine::Component {
  protected:
    void Awake() override;
};
