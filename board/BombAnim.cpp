#include "board/BombAnim.h"

#include "engine/core/Transform.h"

void BombAnim::Play(int l) {
    if (l == -1) l = 2;
    if (l < 0 || l >= static_cast<int>(_models.size())) return;
    engine::SceneObject* model = _models[static_cast<size_t>(l)].get();
    if (!model) return;
    model->transform().SetLocalPosition({0, kStartHeight, 0});
    // TODO(tween): sequence on a circular-in ease over the whole 1.3 s: interval 0.5 s, show,
    // local y to kEndHeight over 0.8 s, hide.
}
