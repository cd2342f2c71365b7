#pragma once
// The off-screen radar's indicator on a HUD canvas: a dark disc with a filling gold face and a
// chevron on its +x side, so that turning the indicator points the chevron at the target. The
// RadarManager sits on the indicator's root; its target and player are left for the caller.
#include "engine/core/SceneObject.h"

class RadarManager;

namespace content {

// Adds the indicator as the last child of `canvasRoot` (a canvas's object). Call inside a
// build, after the main camera exists: the radar takes it when it wakes.
RadarManager& BuildRadarIndicator(engine::SceneObject& canvasRoot);

}  // namespace content
