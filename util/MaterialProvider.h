#pragma once
// The scene's materials of board pieces, set in the editor, reached from code that holds no
// reference of its own: MaterialProvider::PieceBurnedMaterial().
//
// The instance is the provider created last (a later one replaces an earlier one). It is held
// as a Ref: once that provider is destroyed there is no instance, even if an earlier one still
// exists, and the materials read none (with an error in the log) until another is created.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class MaterialProvider : public engine::Component {
  public:
    engine::MaterialPtr _pieceDefaultMaterial;
    engine::MaterialPtr _pieceBurnedMaterial;
    engine::MaterialPtr _pieceMissedMaterial;

    static MaterialProvider* Instance() { return instance_.get(); }  // may be none
    static engine::MaterialPtr PieceDefaultMaterial();
    static engine::MaterialPtr PieceBurnedMaterial();
    static engine::MaterialPtr PieceMissedMaterial();

  protected:
    void Awake() override { instance_ = this; }

  private:
    static engine::MaterialPtr Read(engine::MaterialPtr MaterialProvider::*which);

    inline static engine::Ref<MaterialProvider> instance_;
};
