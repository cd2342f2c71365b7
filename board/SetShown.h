#pragma once
// Shows or hides a view's optional part: a part the template left out is skipped.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
