/*
 * Shows one of two indicators and hides the other; either reference may be empty.
 */
#include "ui/ProgressFirstPlaceChanger.h"

#include "engine/core/SceneObject.h"

void ProgressFirstPlaceChanger::SetFirstPlace(bool isFirstPlace) {
    if (_firstPlaceIndicator) _firstPlaceIndicator->SetActive(isFirstPlace);
    if (_otherPlaceIndicator) _otherPlaceIndicator->SetActive(!isFirstPlace);
}
