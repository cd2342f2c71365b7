#pragma once
// The process-wide backends of one run, installed in one place: the preference store, the
// analytics, the sound and the haptics. The program installs its run's set once in main; each
// test fixture installs its own the same way.
#include "engine/core/PreferenceStore.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Sound.h"

namespace engine {

// A slot left none is not touched.
struct RunBackends {
    PreferenceStore* preferences = nullptr;
    AnalyticsBackend* analytics = nullptr;
    SoundBackend* sound = nullptr;
    HapticsBackend* haptics = nullptr;
};

// Sets every slot `backends` names for as long as it lives; then puts back what each held.
class InstalledBackends {
  public:
    explicit InstalledBackends(const RunBackends& backends);
    ~InstalledBackends();
    InstalledBackends(const InstalledBackends&) = delete;
    InstalledBackends& operator=(const InstalledBackends&) = delete;

  private:
    RunBackends installed_;
    RunBackends previous_;
};

}  // namespace engine
