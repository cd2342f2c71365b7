/*
 * Converts the object's world position to a canvas position, once on enable and again each
 * LateUpdate, and shows or hides the card along with the object.
 */
#include "content/hud/ScreenCallout.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/TutorialUIController.h"

namespace content {

void ScreenCallout::OnEnable() {
    if (!_card)
        if (const TutorialUIController* ui = TutorialUIController::Instance())
            _card = ui->_warningCard.get();
    // Placed before it is shown, so the card does not appear at its previous position first.
    Place();
    if (engine::SceneObject* card = _card.get()) card->SetActive(true);
}

void ScreenCallout::OnDisable() {
    if (engine::SceneObject* card = _card.get()) card->SetActive(false);
}

void ScreenCallout::LateUpdate() {
    Place();
}

void ScreenCallout::Place() {
    engine::SceneObject* card = _card.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!card || !camera) return;
    auto* rect = card->GetComponent<engine::RectTransform>();
    const auto* canvas = card->GetComponentInParent<engine::Canvas>(true);
    if (!rect || !canvas) return;
    // The card is anchored at the canvas's centre, which lies at the screen's centre.
    const engine::Vector3 at = camera->WorldToScreenPoint(transform().position());
    const engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    const float scale = canvas->scaleFactor();
    if (scale <= 0) return;
    // Screen pixels from the centre become canvas units: at scale 0.5, a point 100 pixels right of
    // centre gives x = 200.
    rect->SetAnchoredPosition((engine::Vector2(at.x, at.y) - centre) / scale);
}

}  // namespace content
