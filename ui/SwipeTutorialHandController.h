#pragma once
// A tutorial hand in the interface that shows the four swipes: left, right, down and up, each
// there and back in 2 s, 8 s in all, once. The targets are taken from the hand's screen
// position, so the element must sit where its anchored position and its screen position agree
// (anchors at the lower-left corner of a screen canvas drawn at scale 1).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

class SwipeTutorialHandController : public engine::Component {
  public:
    engine::tween::Ease _easeType = engine::tween::Ease::InOutSine;
    engine::Vector2 _initialPos{0};  // the start position, read on the first frame
    float _offset = 300;             // interface units of each swipe
    engine::Ref<engine::RectTransform> _rect;
    engine::tween::Sequence _moveSequence;

    static constexpr float kSwipeSeconds = 1.0f;  // one way; each swipe goes there and back

  protected:
    void Start() override;
};
