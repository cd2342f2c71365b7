#pragma once
// The game's side of the automation contract: the named targets (cells through the game's own
// rays, shop buttons, zones, panel buttons, the haptics and sound toggles, any interface
// element by name) and the state dump's fields. docs/game.md describes both for users.
#include "content/scene/MainScene.h"
#include "engine/platform/Automation.h"

namespace content {

void RegisterAutomation(engine::automation::Runner& runner, const MainScene& scene);

}  // namespace content
