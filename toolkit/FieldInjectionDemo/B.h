#pragma once
#include "engine/core/Component.h"

namespace TarnGames::Tools::FieldInjection::Demo {

// What the injection demo's A finds among its children.
class B : public engine::Component {};

}  // namespace TarnGames::Tools::FieldInjection::Demo
