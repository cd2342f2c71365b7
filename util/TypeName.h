#pragma once
// Type names for messages: the compiler's own spelling, demangled
// ("std::vector<int, std::allocator<int> >", "TarnGames::From").
#include <string>
#include <typeinfo>

namespace TarnGames {

std::string FullTypeName(const std::type_info& type);
// The name without its namespaces: "TimerUpdater" for TarnGames::TimerUpdater.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace TarnGames
