#pragma once
// The shop bar's backdrop shows only while one of its buttons does: a tutorial step that offers
// no button leaves no empty slab at the bottom of the screen.
#include <array>

#include "board/ItemTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace content {

class ShopBarBackdrop : public engine::Component {
  public:
    engine::Ref<engine::Image> _backdrop;
    std::array<engine::Ref<engine::SceneObject>, kItemTypeCount> _buttons;

  protected:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace content
