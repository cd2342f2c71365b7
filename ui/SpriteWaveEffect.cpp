/*
 * Moves this object to the target, fits outline and mask to its bounds, then runs a scale and a
 * colour tween of equal length. The end of the scale tween hides the object.
 */
#include "ui/SpriteWaveEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

void SpriteWaveEffect::Show(engine::Renderer* target) {
    if (!target) return;
    namespace tween = engine::tween;
    engine::Transform& self = transform();
    // A wave still running would keep writing its scale and colour, and its end would hide
    // this one half-way.
    tween::Kill(self);
    if (_spriteRenderer) engine::tween::TweenSystem::Of(scene()).Kill(_spriteRenderer.get());

    gameObject().SetActive(true);
    self.SetPosition(target->transform().position());
    // Undoes the previous wave's growth, which would otherwise compound: 1.1, then 1.21.
    self.SetLocalScale({1, 1, 1});

    const engine::Vector3 size = target->bounds().size();
    // The footprint's z goes into the sprite's y. A 2 x 3 footprint gives an outline of 2.6 x 3.6.
    if (_sprite)
        _sprite->transform().SetLocalScale({size.x + kOutlineMargin, size.z + kOutlineMargin, 1});
    if (_mask) _mask->transform().SetLocalScale({size.x, size.z, 1});
    if (_spriteRenderer) {
        _spriteRenderer->SetColor(_fromColor);
        tween::DoColor(*_spriteRenderer, _toColor, _duration);
    }
    tween::Scale(self, self.localScale() * _scaleFactor, _duration).OnComplete([this] {
        gameObject().SetActive(false);
    });
}
