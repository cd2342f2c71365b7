/*
 * Saves the shared material's colour before the first repaint, since SetColors overwrites it.
 */
#include "flow/ViewManager.h"

#include "engine/core/Random.h"

void ViewManager::Start() {
    if (!_ground) return;
    _initialColor = _ground->color();
    _started = true;
    SetColors();
}

void ViewManager::SetColors() {
    if (!_ground || _colors.empty()) return;
    // The upper bound is left out: three colours give 0, 1 or 2.
    const int i = engine::Random::Range(0, static_cast<int>(_colors.size()));
    _ground->SetColor(_colors[static_cast<size_t>(i)].Ground);
}

void ViewManager::OnDestroy() {
    if (_started && _ground) _ground->SetColor(_initialColor);
}
