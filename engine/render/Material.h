#pragma once
// How a surface is shaded. Materials are shared: every renderer that holds the same Material
// shows a change at once (the ground of every level is one material repainted at run time). A
// renderer that wants its own copy asks for an instance (see MeshRenderer::material()).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/VisibleChanges.h"
#include "engine/math/Types.h"

namespace engine {

enum class ShaderKind {
    Lit,    // one directional light plus ambient
    Unlit,  // the colour as it is (sprites, particles, text)
};

enum class RenderMode {
    Opaque,
    // Blended over the opaque pass, drawn back to front. A material whose colour alpha is below
    // 1 is drawn here too, so fading an opaque material out needs no mode switch.
    Transparent,
};

class Material {
  public:
    explicit Material(std::string name = "Material", Color color = Color::White(),
                      ShaderKind shader = ShaderKind::Lit);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The main colour ("_Color").
    const Color& color() const { return color_; }
    void SetColor(const Color& color) {
        if (color_ == color) return;  // a fade at rest, or an animator's colour, every frame
        color_ = color;
        VisibleChanges::Count();
    }

    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind shader) {
        shader_ = shader;
        VisibleChanges::Count();
    }
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) {
        renderMode_ = mode;
        VisibleChanges::Count();
    }
    bool IsTransparent() const { return renderMode_ == RenderMode::Transparent || color_.a < 1.0f; }

    // Named float properties read by particular shaders (the ring sprite's "_Arc2": the empty
    // angle in degrees). An unset property reads `fallback`.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasProperty(std::string_view property) const;

    // A separate material with the same settings; its name gains " (Instance)".
    std::shared_ptr<Material> Clone() const;

  private:
    std::string name_;
    Color color_;
    ShaderKind shader_;
    RenderMode renderMode_ = RenderMode::Opaque;
    std::vector<std::pair<std::string, float>> floats_;  // few entries: a flat list beats a map
};

using MaterialPtr = std::shared_ptr<Material>;

// A renderer's hold on its material: shared (recolouring it recolours every holder) until the
// renderer asks for its own copy, which it keeps from then on.
class MaterialSlot {
  public:
    MaterialSlot() = default;
    explicit MaterialSlot(MaterialPtr material) : material_(std::move(material)) {}

    const MaterialPtr& shared() const { return material_; }
    // Drops any own copy.
    void SetShared(MaterialPtr material) {
        material_ = std::move(material);
        own_ = false;
        VisibleChanges::Count();
    }
    // The holder's own copy, cloned from the shared one on first call; `makeDefault()` gives
    // one when there was none.
    template <class MakeDefault>
    Material& Own(MakeDefault makeDefault) {
        if (!own_) {
            material_ = material_ ? material_->Clone() : makeDefault();
            own_ = true;
            VisibleChanges::Count();
        }
        return *material_;
    }

    Material* operator->() const { return material_.get(); }
    explicit operator bool() const { return material_ != nullptr; }

  private:
    MaterialPtr material_;
    bool own_ = false;
};

}  // namespace engine
