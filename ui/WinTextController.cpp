/*
 * Gives the text its drawing order once at creation, then turns it on with a random entry or off
 * again. An unset or destroyed text makes each call do nothing.
 */
#include "ui/WinTextController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

void WinTextController::Awake() {
    if (engine::WorldText* text = _winText.get()) text->SetSortingOrder(_orderInLayer);
}

void WinTextController::ShowText() {
    engine::WorldText* text = _winText.get();
    if (!text) return;
    if (_winTexts.empty()) {
        // Drawing from an empty list would read past its end: show nothing instead.
        engine::Log::Warning("WinTextController: no praise texts on \"" + gameObject().name() +
                             "\"");
        return;
    }
    // With 3 texts the index is 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(_winTexts.size()));
    text->SetText(_winTexts[static_cast<size_t>(index)]);
    text->SetEnabled(true);
    // Two yoyo loops are one trip out and one back; a single loop would leave the scale at 1.3.
    engine::tween::Scale(transform(), kPopScale, kPopSeconds)
        .SetLoops(2, engine::tween::LoopType::Yoyo);
}

void WinTextController::HideText() {
    if (engine::WorldText* text = _winText.get()) text->SetEnabled(false);
}
