#pragma once
// The point the simple followers keep their offset from: the target's world position, with
// each axis the follower does not follow replaced by 0 (a camera that follows only x and z
// keeps its height whatever the target's).
#include "engine/math/Types.h"

namespace kit {

inline engine::Vector3 FollowPosition(engine::Vector3 targetPosition, bool followX, bool followY,
                                      bool followZ) {
    return {followX ? targetPosition.x : 0, followY ? targetPosition.y : 0,
            followZ ? targetPosition.z : 0};
}

}  // namespace kit
