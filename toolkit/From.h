#pragma once
// Where an injected field's references are looked for; flags combine with `|`.
#include <cstdint>

namespace TarnGames::Tools::FieldInjection {

enum class From : int32_t {
    Self = 1,      // the component's own scene object
    Children = 2,  // the objects below it in the hierarchy
    Parent = 4,    // the objects above it
    Root = 8,      // the root object of its hierarchy
    Scene = 16,    // the whole scene
    Any = 32,      // anywhere
};

constexpr From operator|(From a, From b) {
    return static_cast<From>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr From operator&(From a, From b) {
    return static_cast<From>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(From set, From flag) {
    return (set & flag) == flag;
}

}  // namespace TarnGames::Tools::FieldInjection
