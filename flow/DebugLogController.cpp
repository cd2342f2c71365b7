/*
 * Acts in Awake, so messages logged before that still appear.
 */
#include "flow/DebugLogController.h"

#include "engine/core/Log.h"

void DebugLogController::Awake() {
    engine::Log::SetEnabled(false);
}
