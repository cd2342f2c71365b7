/*
 * Converts both screen points to canvas units and runs one repeating tween between them, showing
 * the hand at the start and hiding it on completion.
 */
#include "ui/DragDemoHand.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

void DragDemoHand::Play(engine::Vector2 from, engine::Vector2 to) {
    engine::RectTransform* rect = _rect.get();
    engine::SceneObject* hand = _hand.get();
    if (!rect || !hand) return;
    const float scale = _canvas && _canvas->scaleFactor() > 0 ? _canvas->scaleFactor() : 1;
    // Two glides at once would both move the element, and the older one's completion would hide
    // the hand during the newer.
    if (glide_.IsActive()) glide_.Kill();
    rect->SetAnchoredPosition(from / scale);
    hand->SetActive(true);
    engine::Ref<engine::SceneObject> shown(hand);
    glide_ = engine::tween::DoAnchorPos(*rect, to / scale, kGlideSeconds)
                 .SetEase(engine::tween::Ease::InOutSine)
                 .SetLoops(kGlides, engine::tween::LoopType::Restart)
                 .SetLink(*hand)
                 .OnComplete([shown] {
                     if (engine::SceneObject* h = shown.get()) h->SetActive(false);
                 });
}
