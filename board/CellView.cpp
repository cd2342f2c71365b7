#include "board/CellView.h"

#include "board/BombAnim.h"
#include "engine/core/Transform.h"

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CellView::OnWarning(int l) {
    if (engine::SceneObject* warning = _warning.get()) {
        warning->transform().SetLocalScale({1, 1, 1});
        warning->SetActive(true);
        // TODO(tween): 1.3 s sequence, linear: z rotation shake 10 deg (vibrato 10, randomness
        // 90, fading out) joined with a uniform scale to 2.
    }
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
