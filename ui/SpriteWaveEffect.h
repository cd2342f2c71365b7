#pragma once
// A coloured outline around an object's footprint on the ground that widens and changes
// colour once, then hides. The outline is a sprite 0.6 units wider and deeper than the
// footprint; a mask sprite of the footprint's size, drawn into the stencil, keeps its inside
// empty. A new Show cuts the running wave short and starts again.
#include "board/Singleton.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

class SpriteWaveEffect : public Singleton<SpriteWaveEffect> {
  public:
    engine::Ref<engine::Renderer> _target;                // the object to outline
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // the outline's
    engine::Ref<engine::SceneObject> _sprite;             // the outline sprite
    engine::Ref<engine::SceneObject> _mask;               // hides the outline's inside
    engine::Color _fromColor = engine::Color::White();
    engine::Color _toColor = engine::Color::White();
    float _scaleFactor = 1.1f;
    float _duration = 1;  // s

    static constexpr float kOutlineMargin = 0.6f;  // world units beyond the footprint, in all

    // Editor command: the wave around `_target`.
    void Show() { Show(_target.get()); }
    // Nothing without a target.
    void Show(engine::Renderer* target);
};
