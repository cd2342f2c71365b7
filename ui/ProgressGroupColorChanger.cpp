/*
 * Collects the colour changers and pairs them with colours by index, stopping at the shorter list:
 * three changers and two colours recolour the first two.
 */
#include "ui/ProgressGroupColorChanger.h"

#include "ui/ProgressColorChanger.h"

void ProgressGroupColorChanger::Awake() {
    _progressColorChangers.clear();
    for (ProgressColorChanger* changer : GetComponentsInChildren<ProgressColorChanger>())
        _progressColorChangers.emplace_back(changer);
    for (size_t i = 0; i < _progressColorChangers.size() && i < _colors.size(); ++i)
        _progressColorChangers[i]->SetColor(_colors[i]);
}
