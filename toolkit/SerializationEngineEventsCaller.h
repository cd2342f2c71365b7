#pragma once
// Gives the serializable components of its own scene object their creation and first-frame
// hooks, in component order. Put it on the object after the components it serves are built
// (a template or Scene::Build wakes the whole object at once).
#include "engine/core/Component.h"

namespace TarnGames::Serialization {

class SerializationEngineEventsCaller : public engine::Component {
  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace TarnGames::Serialization
