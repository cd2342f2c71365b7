#include "content/board/ModelPart.h"

#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {
// Every model is built from a few dozen distinct primitives and colours; each is made once and
// shared by every part that uses it, so a board full of items uploads a handful of meshes.
engine::MeshPtr MeshFor(PartShape shape, engine::Vector3 size) {
    using Key = std::tuple<int, float, float, float>;
    static std::map<Key, engine::MeshPtr> cache;
    const Key key{static_cast<int>(shape), size.x, size.y, size.z};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    engine::MeshBuilder b;
    // Round primitives are built at unit diameter and squashed to the part's extent.
    const engine::Matrix4 squash = glm::scale(engine::Matrix4(1), size);
    switch (shape) {
        case PartShape::Box:
            b.Box(size);
            break;
        case PartShape::Sphere:
            b.Sphere(0.5f, 16, 10, squash);
            break;
        case PartShape::Cylinder:
            b.Cylinder(0.5f, 1.0f, 16, squash);
            break;
        case PartShape::Cone:
            b.Cone(0.5f, 1.0f, 16, squash);
            break;
        case PartShape::Pyramid:
            // A four-sided cone: its base corners lie on the x and z axes, `size` across.
            b.Cone(0.5f, 1.0f, 4, squash);
            break;
        case PartShape::Torus: {
            // Outer diameter size.x (size.z) and tube thickness size.y.
            const float minor = size.y * 0.5f;
            const float major = std::max(0.01f, size.x * 0.5f - minor);
            b.Torus(major, minor, 20, 8,
                    glm::scale(engine::Matrix4(1), {1, 1, size.z / std::max(size.x, 1e-4f)}));
            break;
        }
    }
    return cache[key] = b.Build();
}

}  // namespace

engine::MaterialPtr MaterialFor(engine::Color color) {
    using Key = std::tuple<float, float, float, float>;
    static std::map<Key, engine::MaterialPtr> cache;
    const Key key{color.r, color.g, color.b, color.a};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    return cache[key] = std::make_shared<engine::Material>("Part", color);
}

engine::SceneObject& AddPart(engine::SceneObject& parent, const PartSpec& part) {
    engine::SceneObject& object = parent.scene().CreateObject(part.name, &parent.transform());
    object.transform().SetLocalPosition(part.position);
    object.transform().SetLocalEulerAngles(part.euler);
    object.AddComponent<engine::MeshRenderer>(MeshFor(part.shape, part.size),
                                              MaterialFor(part.color));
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
