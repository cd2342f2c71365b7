#pragma once
#include "toolkit/FieldInjectionDemo/B.h"

namespace TarnGames::Tools::FieldInjection::Demo {

// A subclass of B: whether it counts as a B match is the injector's choice.
class B2 : public B {};

}  // namespace TarnGames::Tools::FieldInjection::Demo
