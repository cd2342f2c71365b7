#pragma once
// Tweens of a component's properties through its own accessor member functions, in the
// component's scene's TweenSystem, with the component as target (TweenSystem::Kill(&c)) and
// linked to its life. These make the shortcuts of other layers one-liners:
//
//   tween::Property(slider, &Slider::value, &Slider::SetValue, 0.6f, 0.5f)        // slider
//   tween::Property(image, &Image::color, &Image::SetColor, Color::Red(), 0.3f)  // colour
//   tween::Fade(text, &Text::color, &Text::SetColor, 0.0f, 0.4f)                 // alpha
//   tween::Property(rect, &RectTransform::anchoredPosition,
//                   &RectTransform::SetAnchoredPosition, Vector2(0, 300), 1.0f)  // anchored
//   tween::PropertyAxis<0>(rect, &RectTransform::anchoredPosition,
//                          &RectTransform::SetAnchoredPosition, -300.0f, 1.0f)   // one axis
//
// Getters may return the value or a const reference to it; setters take it by value or by
// const reference.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/tween/TweenSystem.h"

namespace engine::tween {

template <TweenableValue T, class C, class Getter, class Setter>
Tween Property(C& component, Getter getter, Setter setter, T end, float duration) {
    static_assert(std::is_base_of_v<Component, C>, "for other objects use TweenSystem::To");
    C* p = &component;
    return TweenSystem::Of(component.scene())
        .template To<T>([p, getter] { return static_cast<T>((p->*getter)()); },
                        [p, setter](T v) { (p->*setter)(v); }, end, duration, p)
        .SetTarget(p);
}

// The alpha of a colour property, leaving red, green and blue to other tweens.
template <class C, class Getter, class Setter>
Tween Fade(C& component, Getter getter, Setter setter, float endAlpha, float duration) {
    static_assert(std::is_base_of_v<Component, C>, "for other objects use TweenSystem::To");
    C* p = &component;
    return TweenSystem::Of(component.scene())
        .template To<float>([p, getter] { return static_cast<float>(((p->*getter)()).a); },
                            [p, getter, setter](float a) {
                                Color c = (p->*getter)();
                                c.a = a;
                                (p->*setter)(c);
                            },
                            endAlpha, duration, p)
        .SetTarget(p);
}

// One component (0 = x, 1 = y, ...) of a vector property.
template <int Axis, class C, class Getter, class Setter>
Tween PropertyAxis(C& component, Getter getter, Setter setter, float end, float duration) {
    static_assert(std::is_base_of_v<Component, C>, "for other objects use TweenSystem::To");
    C* p = &component;
    return TweenSystem::Of(component.scene())
        .template To<float>([p, getter] { return static_cast<float>(((p->*getter)())[Axis]); },
                            [p, getter, setter](float v) {
                                auto vector = (p->*getter)();
                                vector[Axis] = v;
                                (p->*setter)(vector);
                            },
                            end, duration, p)
        .SetTarget(p);
}

}  // namespace engine::tween
