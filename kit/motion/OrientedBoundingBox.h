#pragma once
// A box turned by a rotation: the value record that OrientedBoundingBoxBehavior builds and
// OrientedBoundingBoxExtension queries. `size` holds full edge lengths along the box's own
// axes, so each face lies half a size from the centre.
#include "engine/math/Types.h"

namespace kit {

struct OrientedBoundingBox {
    engine::Quaternion orientation{1, 0, 0, 0};
    engine::Vector3 center{0};
    engine::Vector3 size{0};

    // The box's right, up and forward axes (k = 0, 1, 2) in world space, unit length.
    engine::Vector3 Axis(int k) const {
        engine::Vector3 local(0);
        local[k] = 1;
        return orientation * local;
    }
};

}  // namespace kit
