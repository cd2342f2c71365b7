#pragma once
// A stage's pointer source: a MouseInputController whose gestures are the stage's own. A press
// that lands on an interface element (a command button, the back button) belongs to that
// element: it raises no tap, and the moves and the release of that press raise nothing either,
// so that pressing Reset does not also slide the paddle.
#include "kit/input/MouseInputController.h"

namespace content::gallery {

using namespace ::kit;

class StagePointer : public MouseInputController {
  protected:
    void Update() override;

  private:
    bool pressOnInterface_ = false;  // the press under way began over an interface element
};

}  // namespace content::gallery
