#pragma once
// Draws a mesh with a material. The material is shared by default: recolouring it recolours
// every renderer that holds it. material() gives this renderer its own copy on first use (and
// from then on), so changing it touches nothing else; sharedMaterial() reads whichever is in use.
#include "engine/core/VisibleChanges.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) {
        mesh_ = std::move(mesh);
        VisibleChanges::Count();
    }

    const MaterialPtr& sharedMaterial() const { return material_.shared(); }
    // Drops any instance made by material().
    void SetSharedMaterial(MaterialPtr material) { material_.SetShared(std::move(material)); }
    // This renderer's own material, cloned from the shared one on first call; never none (a
    // white lit material is made when there was none).
    Material& material();

    Bounds bounds() const override;
    void Collect(DrawList& list) const override;

  private:
    MeshPtr mesh_;
    MaterialSlot material_;
};

}  // namespace engine
