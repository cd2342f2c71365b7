#pragma once
// The tutorial's hints on the HUD and the service that switches them with the shop buttons.
// Each hint is a speech card with a short line a first-time player understands, placed over
// what it talks about: the shop hints just above their button, the board hints under the top
// bar. All start hidden.
#include "board/ConsumableType.h"
#include "engine/core/SceneObject.h"

class ConsumableUI;
class TutorialUIController;

namespace content {

struct TutorialHints {
    TutorialUIController* controller = nullptr;
    // In the dump's order: toolCreating, toolUsing, homeCreating, bombCreating, shooting,
    // dodging.
    engine::SceneObject* hints[6] = {};
};

inline constexpr const char* kHintNames[6] = {"toolCreating", "toolUsing", "homeCreating",
                                              "bombCreating", "shooting",  "dodging"};

// Builds the hints under `hud` and the TutorialUIController on its own object; `shop` holds
// the Home, Bomb and Tools buttons.
TutorialHints BuildTutorialHints(engine::SceneObject& hud,
                                 ConsumableUI* const shop[kItemTypeCount]);

}  // namespace content
