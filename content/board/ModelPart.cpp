#include "content/board/ModelPart.h"

#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace content {

engine::SceneObject& AddPart(engine::SceneObject& parent, const PartSpec& part) {
    engine::SceneObject& object = parent.scene().CreateObject(part.name, &parent.transform());
    object.transform().SetLocalPosition(part.position);
    object.transform().SetLocalEulerAngles(part.euler);
    // TODO(render): the primitive's mesh and a shared material of part.color.
    return object;
}

engine::SceneObject& AddModel(engine::SceneObject& parent, const char* name,
                              std::span<const PartSpec> parts, bool shown) {
    engine::SceneObject& model = parent.scene().CreateObject(name, &parent.transform());
    for (const PartSpec& part : parts) AddPart(model, part);
    model.SetActive(shown);
    return model;
}

}  // namespace content
