#pragma once
// What the executable plays: builds the scene and tells the automation runner the game's
// targets and dump fields.
#include "engine/core/Scene.h"
#include "engine/platform/Automation.h"

namespace gridsiege {

void BuildGame(engine::Scene& scene, engine::automation::Runner& runner);

}  // namespace gridsiege
