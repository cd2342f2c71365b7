/*
 * Swaps a run's backends in on construction and back on destruction, so nested instances must end
 * in reverse order of creation.
 */
#include "engine/platform/RunBackends.h"

namespace engine {

InstalledBackends::InstalledBackends(const RunBackends& backends)
    : installed_(backends),
      previous_{PreferenceStore::installed(), Analytics::backend(), Sound::backend(),
                Haptics::backend()} {
    // previous_ is filled before this body runs, so it holds the earlier backends.
    if (installed_.preferences) PreferenceStore::SetCurrent(installed_.preferences);
    if (installed_.analytics) Analytics::SetBackend(installed_.analytics);
    if (installed_.sound) Sound::SetBackend(installed_.sound);
    if (installed_.haptics) Haptics::SetBackend(installed_.haptics);
}

InstalledBackends::~InstalledBackends() {
    // Tests installed_, not previous_: a slot that was null before goes back to null.
    if (installed_.haptics) Haptics::SetBackend(previous_.haptics);
    if (installed_.sound) Sound::SetBackend(previous_.sound);
    if (installed_.analytics) Analytics::SetBackend(previous_.analytics);
    if (installed_.preferences) PreferenceStore::SetCurrent(previous_.preferences);
}

}  // namespace engine
