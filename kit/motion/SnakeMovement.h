#pragma once
// A snake: the head (bodyParts[0]) runs forward along its own forward axis and each following
// part eases after the one before it, at the head's height, closing in faster the farther it
// has fallen behind. Steering: a pointer drag shifts the head sideways against the finger (the
// head moves left when the finger moves right); the Horizontal axis (arrows, A / D) turns it
// about world up; W held doubles the speed; each press of Q grows one part
// (a key command: holding it does not grow the snake by a part a frame, which at 60 frames a
// second no one could stop at the length they meant).
//
// Placing it: on the snake's root object, with the head (and any start parts) among its
// children listed in `bodyParts`, `bodyPartTemplate` the template of one part, `beginSize` the
// length at start (head included), and `_MouseInputController` a pointer source with input
// enabled. AddBodyPart suits a button as well. The chain's state for a test or a dump:
// bodyParts (the parts in order; a destroyed part reads none and is skipped by the follow).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/math/Types.h"
#include "kit/input/MouseInputController.h"

namespace kit {

class SnakeMovement : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> bodyParts;  // the head first
    float minDistance = 0.25f;  // sets the trailing gap: parts settle its square root apart
    int beginSize = 0;
    float speed = 1;           // units per second
    float rotationSpeed = 50;  // degrees per second at full axis
    const engine::Template* bodyPartTemplate = nullptr;
    // Working values of the follow loop, as the last frame left them.
    float dis = 0;
    engine::Ref<engine::SceneObject> curBodyPart;
    engine::Ref<engine::SceneObject> PrevBodyPart;
    engine::Ref<MouseInputController> _MouseInputController;
    engine::Vector3 _prev{0};  // the last pointer position heard, on the input plane

    void Move();
    // A new part at the pose of the last one, under the snake's own transform, appended.
    // Nothing without a template or without a part to grow from.
    void AddBodyPart();

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnPointerTap(engine::Vector3 p);
    void OnPointerMove(engine::Vector3 p);
    engine::SceneObject* LastPart() const;
};

}  // namespace kit
