#pragma once
// Tween shortcuts of materials and sprite renderers:
//
//   tween::DoColor(*groundMaterial, colour, 0.5f);        tween::DoFade(sprite, 0, 0.3f);
//   tween::DoFloat(ring.material(), "_Arc2", 360, 1, &ring);
//
// A sprite renderer is a component: its tweens run in its scene's TweenSystem, target it and
// end with it. A material is not: its tweens run in TweenSystem::Current() with the material as
// target (TweenSystem::Kill(&material)). Given as a reference, the material must outlive the
// tween, or `link` must name an object that goes no later than it (the renderer that holds
// the instance); given as a MaterialPtr, the tween holds it until it ends.
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"

namespace engine::tween {

namespace detail {
// `M` is Material* or MaterialPtr.
template <class M>
Tween MaterialColor(M m, Color end, float duration, const Object* link) {
    Material* target = &*m;
    return TweenSystem::Current()
        .To<Color>([m] { return m->color(); }, [m](Color c) { m->SetColor(c); }, end, duration,
                   link)
        .SetTarget(target);
}
template <class M>
Tween MaterialAlpha(M m, float end, float duration, const Object* link) {
    Material* target = &*m;
    return TweenSystem::Current()
        .To<float>([m] { return m->color().a; },
                   [m](float a) {
                       Color c = m->color();
                       c.a = a;
                       m->SetColor(c);
                   },
                   end, duration, link)
        .SetTarget(target);
}
// `property` is kept as given: a name that lives as long as the program (a literal).
template <class M>
Tween MaterialFloat(M m, const char* property, float end, float duration, const Object* link) {
    Material* target = &*m;
    return TweenSystem::Current()
        .To<float>([m, property] { return m->GetFloat(property); },
                   [m, property](float v) { m->SetFloat(property, v); }, end, duration, link)
        .SetTarget(target);
}
}  // namespace detail

// The main colour. An alpha below 1 draws the material in the transparent pass.
inline Tween DoColor(Material& material, Color end, float duration, const Object* link = nullptr) {
    return detail::MaterialColor(&material, end, duration, link);
}
inline Tween DoColor(const MaterialPtr& material, Color end, float duration) {
    return detail::MaterialColor(material, end, duration, nullptr);
}
// The main colour's alpha alone.
inline Tween DoFade(Material& material, float endAlpha, float duration,
                    const Object* link = nullptr) {
    return detail::MaterialAlpha(&material, endAlpha, duration, link);
}
inline Tween DoFade(const MaterialPtr& material, float endAlpha, float duration) {
    return detail::MaterialAlpha(material, endAlpha, duration, nullptr);
}
// A named float property; one not set yet starts from 0.
inline Tween DoFloat(Material& material, const char* property, float end, float duration,
                     const Object* link = nullptr) {
    return detail::MaterialFloat(&material, property, end, duration, link);
}
inline Tween DoFloat(const MaterialPtr& material, const char* property, float end, float duration) {
    return detail::MaterialFloat(material, property, end, duration, nullptr);
}

// The renderer's colour, which multiplies its material's.
inline Tween DoColor(SpriteRenderer& sprite, Color end, float duration) {
    return Property(sprite, &SpriteRenderer::color, &SpriteRenderer::SetColor, end, duration);
}
inline Tween DoFade(SpriteRenderer& sprite, float endAlpha, float duration) {
    return Fade(sprite, &SpriteRenderer::color, &SpriteRenderer::SetColor, endAlpha, duration);
}

}  // namespace engine::tween
