#include "board/BombAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

void BombAnim::Play(int l) {
    if (l == -1) l = 2;
    if (l < 0 || l >= static_cast<int>(_models.size())) return;
    engine::SceneObject* model = _models[static_cast<size_t>(l)].get();
    if (!model) return;
    engine::Transform& t = model->transform();
    // One model per level: a fall still running on it (a repeated shot, a level-2 strike and
    // its spill-over) starts over rather than both moving it.
    engine::tween::Kill(t);
    model->SetActive(false);
    t.SetLocalPosition({0, kStartHeight, 0});
    // The ease runs over the whole timeline, interval included, so the bomb shows late and
    // lands as the warning ends.
    namespace tw = engine::tween;
    engine::SceneObject* shown = model;
    tw::TweenSystem::Of(scene())
        .NewSequence()
        .AppendInterval(kDelaySeconds)
        .AppendCallback([shown] { shown->SetActive(true); })
        .Append(tw::LocalMoveY(t, kEndHeight, kFallSeconds))
        .AppendCallback([shown] { shown->SetActive(false); })
        .SetEase(tw::Ease::InCirc)
        .SetTarget(&t)
        .SetLink(*model);
}
