#pragma once
// The base of the kit's pointer sources. A source raises tap, move and release with a position
// on the input plane: the screen seen at 20 units in front of the camera, laid flat, so x runs
// across the screen, z up it and y is 0 (see MouseInputController). Controls (JoystickControl,
// SlideControl, ThirdPersonControl) listen to a source and turn its events into their own.
//
// Placing one: put a MouseInputController on any object of the scene and set IsInputEnabled
// (off by default, so that a scene decides when the pointer starts steering).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"

namespace kit {

class AbstractInputController : public engine::Component {
  public:
    engine::Event<engine::Vector3> MouseTapEvent;      // the pointer went down
    engine::Event<engine::Vector3> MouseMoveEvent;     // held, every frame after the tap
    engine::Event<engine::Vector3> MouseReleaseEvent;  // the pointer went up
    bool IsInputEnabled = false;

    // The editor's reset of the component; the base has nothing to reset.
    virtual void Reset() {}
};

}  // namespace kit
