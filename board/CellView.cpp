/*
 * Turns a cell's events into visuals: simple handlers show or hide one object, while a warning
 * runs a shake-and-grow sequence and the falling bomb. The sequence does not hide the marker when
 * it ends; OnWarningEnd does, and Cell calls it after a wait of the same 1.3 seconds.
 */
#include "board/CellView.h"

#include "board/BombAnim.h"
#include "board/SetShown.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

void CellView::OnWarning(int l) {
    if (engine::SceneObject* warning = _warning.get()) {
        engine::Transform& t = warning->transform();
        // A warning still running on this cell (a repeated shot, a level-2 strike and its
        // spill-over) is taken over: its shake would otherwise leave the marker tilted.
        engine::tween::Kill(t);
        t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        // A finished run leaves the marker at scale 2; without the reset the next one would have
        // nothing left to grow.
        t.SetLocalScale({1, 1, 1});
        warning->SetActive(true);
        namespace tw = engine::tween;
        tw::TweenSystem::Of(scene())
            .NewSequence()
            .Append(tw::ShakeRotation(t, kWarningSeconds, {0, 0, kShakeDegrees}, kShakeVibrato,
                                      kShakeRandomness, true))
            .Join(tw::Scale(t, kWarningEndScale, kWarningSeconds))
            .SetEase(tw::Ease::Linear)
            .SetTarget(&t)
            .SetLink(*warning);
    }
    // Outside the marker's test, so the bomb falls even where no marker is set.
    if (_bomb) _bomb->Play(l);
}

void CellView::OnWarningEnd() {
    SetShown(_warning, false);
}

void CellView::OnBombExp() {
    if (_bombExp) _bombExp->Play();
}

void CellView::OnFire() {
    SetShown(_fire, true);
}
void CellView::OnFireEnd() {
    SetShown(_fire, false);
}
void CellView::OnHighlight() {
    SetShown(_placeHighlighter, true);
}
void CellView::OnHighlightEnd() {
    SetShown(_placeHighlighter, false);
}
void CellView::OnEmptyHighlight() {
    SetShown(_emptyHighlighter, true);
}
void CellView::OnEmptyHighlightEnd() {
    SetShown(_emptyHighlighter, false);
}
