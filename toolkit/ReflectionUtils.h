#pragma once
// The two type utilities the injector leans on, in compile-time form. C++ has no run-time
// reflection: what a .NET type answers at run time is answered here by the type itself.
//
// ImplementsGenericInterface<T, Template>: whether T is an instance of the class template
// (std::vector<B*> of std::vector, say) or derives from one. The injector uses it to tell a
// list field from a single reference. A class that is not a template instance answers false.
//
// ComponentToList<Element>(components): a new list of `Element` filled with the array's
// elements in order, each converted to the element type (a component array found as base
// pointers going into a list of a derived type is converted with dynamic_cast; one that does
// not convert is stored as none).
#include <span>
#include <type_traits>
#include <vector>

namespace TarnGames::Tools::Extensions {

namespace detail {
template <template <class...> class Template, class... Args>
std::true_type DerivesFromInstance(const Template<Args...>*);
template <template <class...> class Template>
std::false_type DerivesFromInstance(...);
}  // namespace detail

class ReflectionUtils {
  public:
    template <class Type, template <class...> class GenericInterface>
    static constexpr bool ImplementsGenericInterface() {
        return decltype(detail::DerivesFromInstance<GenericInterface>(
            static_cast<const std::remove_cvref_t<Type>*>(nullptr)))::value;
    }

    template <class Element, class Source>
    static std::vector<Element> ComponentToList(std::span<Source* const> components) {
        std::vector<Element> list;
        list.reserve(components.size());
        for (Source* component : components) {
            if constexpr (std::is_convertible_v<Source*, Element>) {
                list.push_back(component);
            } else {
                static_assert(std::is_pointer_v<Element>, "a list of references");
                list.push_back(dynamic_cast<Element>(component));
            }
        }
        return list;
    }
    template <class Element, class Source>
    static std::vector<Element> ComponentToList(const std::vector<Source*>& components) {
        return ComponentToList<Element>(std::span<Source* const>(components));
    }

    ReflectionUtils() = delete;
};

}  // namespace TarnGames::Tools::Extensions
