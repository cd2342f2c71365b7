#pragma once
// Interface elements as automation targets: "ui:NAME" is the middle of the shown element of
// that name. Shared by the game's targets and the gallery's.
#include <optional>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Types.h"

namespace content {

// The centre of an element on screen, laid out as of now; none while it is hidden.
std::optional<engine::Vector2> ElementCentre(const engine::SceneObject* element);

// The first shown element named `name` at or under `root`, depth first; hidden branches are
// skipped, so a hidden element never shadows a shown one of the same name.
const engine::SceneObject* FindShownElement(const engine::SceneObject& root, std::string_view name);

}  // namespace content
