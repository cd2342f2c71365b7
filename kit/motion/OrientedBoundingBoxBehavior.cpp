/*
 * Creation and later refreshes share one path that rewrites all three parts of the stored box, so
 * GetOBB returns the box as of the last OnValidate.
 */
#include "kit/motion/OrientedBoundingBoxBehavior.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace kit {

void OrientedBoundingBoxBehavior::Awake() {
    OnValidate();
}

void OrientedBoundingBoxBehavior::OnValidate() {
    const engine::Transform& t = transform();
    _orientedBoundingBox.orientation =
        _orientationFromGO ? t.rotation() : engine::math::Euler(_eulerOrientation);
    _orientedBoundingBox.center = _centerFromGO ? t.position() : _center;
    _orientedBoundingBox.size = _sizeFromGO ? t.localScale() : _size;
}

}  // namespace kit
