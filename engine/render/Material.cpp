/*
 * Keeps a material's float properties in a list searched by name from the front, so SetFloat
 * overwrites a match and appends only a new name.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, Color color, ShaderKind shader)
    : name_(std::move(name)), color_(color), shader_(shader) {}

void Material::SetFloat(std::string_view property, float value) {
    // Counted even when the value set equals the stored one.
    VisibleChanges::Count();
    for (auto& [key, v] : floats_)
        if (key == property) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    for (const auto& [key, v] : floats_)
        if (key == property) return v;
    // The fallback is not stored: HasProperty stays false.
    return fallback;
}

bool Material::HasProperty(std::string_view property) const {
    for (const auto& entry : floats_)
        if (entry.first == property) return true;
    return false;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // Cloning a clone adds the suffix again.
    copy->name_ += " (Instance)";
    return copy;
}

}  // namespace engine
