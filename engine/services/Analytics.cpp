/*
 * Forwards each event to the backend set last, within the caller's own call; the level name is a
 * view, so a backend that keeps it must copy it.
 */
#include "engine/services/Analytics.h"

namespace engine {

namespace {
AnalyticsBackend* gBackend = nullptr;
}

void Analytics::GameStarted(std::string_view levelName) {
    if (gBackend) gBackend->GameStarted(levelName);
}

void Analytics::GameFinished(bool completed, float score, std::string_view levelName) {
    if (gBackend) gBackend->GameFinished(completed, score, levelName);
}

void Analytics::SetBackend(AnalyticsBackend* backend) {
    gBackend = backend;
}
AnalyticsBackend* Analytics::backend() {
    return gBackend;
}

}  // namespace engine
