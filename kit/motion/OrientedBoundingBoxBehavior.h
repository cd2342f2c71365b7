#pragma once
// Builds an OrientedBoundingBox from its scene object or from the designer's values, one flag
// per part: orientation (the object's world rotation, or `_eulerOrientation` in degrees),
// centre (the object's world position, or `_center`) and size (the object's local scale, or
// `_size`). Placing it: put it on the object whose volume it stands for, set the flags, and
// read GetOBB() for queries (OrientedBoundingBoxExtension). The box is built on creation and
// rebuilt by OnValidate, the hook to call after changing a field or moving the object; it does
// not follow the object by itself.
#include "engine/core/Component.h"
#include "kit/motion/OrientedBoundingBox.h"

namespace kit {

class OrientedBoundingBoxBehavior : public engine::Component {
  public:
    bool _orientationFromGO = false;
    engine::Vector3 _eulerOrientation{0};
    bool _centerFromGO = false;
    engine::Vector3 _center{0};
    bool _sizeFromGO = false;
    engine::Vector3 _size{0};
    // Whether a view that draws helper shapes shows the box (as a blue wire cube); the box
    // itself does not depend on it.
    bool _drawGizmos = false;

    OrientedBoundingBox GetOBB() const { return _orientedBoundingBox; }
    void OnValidate();

  protected:
    void Awake() override;

  private:
    OrientedBoundingBox _orientedBoundingBox;
};

}  // namespace kit
