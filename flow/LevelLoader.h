#pragma once
// Puts a level template's instance under the level container and takes the previous one away.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

class LevelLoader : public engine::Component {
  public:
    // The object under which levels are instantiated; set on the scene.
    engine::Ref<engine::SceneObject> _levelContainer;

    // The new instance's transform, at the container's origin; none (and nothing created)
    // when `levelTemplate` is none.
    engine::Transform* LoadLevel(const engine::Template* levelTemplate);
    // Destroys the level under the container. The destruction completes at the end of the
    // frame: until then the old and the new level exist side by side, and the new level's
    // first-frame code runs on the next frame.
    void UnloadCurrentLevel();
};
