/*
 * Forwards each event to the one backend held in a global pointer, and drops it when none is set.
 */
#include "engine/services/Analytics.h"

namespace engine {

namespace {
AnalyticsBackend* gAnalytics = nullptr;
}

void Analytics::GameStarted(std::string_view levelName) {
    if (gAnalytics) gAnalytics->GameStarted(levelName);
}

void Analytics::GameFinished(bool completed, float score, std::string_view levelName) {
    if (gAnalytics) gAnalytics->GameFinished(completed, score, levelName);
}

// Replaces the previous backend without deleting it; that stays with its owner.
void Analytics::SetBackend(AnalyticsBackend* backend) {
    gAnalytics = backend;
}
AnalyticsBackend* Analytics::backend() {
    return gAnalytics;
}

}  // namespace engine
