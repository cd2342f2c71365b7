/*
 * Builds the whole demonstration once, in Start, as one sequence of four moves linked to this
 * object; without a RectTransform nothing plays.
 */
#include "ui/SwipeTutorialHandController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"

void SwipeTutorialHandController::Start() {
    _rect = GetComponent<engine::RectTransform>();
    if (!_rect) return;
    const engine::Vector3 p = transform().position();
    _initialPos = {p.x, p.y};

    namespace tween = engine::tween;
    // Two yoyo loops return the hand to its start, so the swipes can follow one another. From x =
    // 500 with an offset of 300 it goes to 200 and back, then to 800 and back.
    auto swipe = [this](tween::Tween move) {
        return move.SetEase(_easeType).SetLoops(2, tween::LoopType::Yoyo);
    };
    engine::RectTransform& rect = *_rect;
    _moveSequence = tween::TweenSystem::Of(scene())
                        .NewSequence()
                        .Append(swipe(tween::DoAnchorPosX(rect, p.x - _offset, kSwipeSeconds)))
                        .Append(swipe(tween::DoAnchorPosX(rect, p.x + _offset, kSwipeSeconds)))
                        .Append(swipe(tween::DoAnchorPosY(rect, p.y - _offset, kSwipeSeconds)))
                        .Append(swipe(tween::DoAnchorPosY(rect, p.y + _offset, kSwipeSeconds)))
                        .SetLink(gameObject());
}
