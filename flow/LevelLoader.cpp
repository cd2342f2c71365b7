#include "flow/LevelLoader.h"

engine::Transform* LevelLoader::LoadLevel(const engine::Template* levelTemplate) {
    if (!levelTemplate || !_levelContainer) return nullptr;
    engine::Transform& container = _levelContainer->transform();
    engine::SceneObject& level = scene().Instantiate(*levelTemplate, &container);
    level.transform().SetLocalPosition({0, 0, 0});
    return &level.transform();
}

void LevelLoader::UnloadCurrentLevel() {
    if (!_levelContainer) return;
    // The first child that is not already on its way out: two loads in one frame must not
    // leave the older level behind for good.
    for (const auto& child : _levelContainer->children())
        if (!child->isDestroyRequested()) {
            scene().Destroy(*child);
            return;
        }
}
