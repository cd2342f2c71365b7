#pragma once
// Shared by the camera kit's tests: placing a configured component as a template would (its
// fields set before it wakes), and vector comparisons with a tolerance.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "tests/kit/VectorExpect.h"

namespace camera_testing {

// Cameras follow and smooth: a millimetre is close enough.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    kit_testing::ExpectNear(actual, expected, tolerance);
}

// Degrees between two rotations.
inline float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    return engine::math::Angle(a, b);
}

inline engine::SceneObject& PlaceObject(engine::Scene& scene, const std::string& name,
                                        engine::Vector3 position) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    return object;
}

// An object at `position` with a T whose fields `configure` sets before Awake.
template <class T, class Configure>
T& Place(engine::Scene& scene, const std::string& name, engine::Vector3 position,
         Configure configure) {
    T* component = nullptr;
    scene.Build(name, [&](engine::SceneObject& object) {
        object.transform().SetPosition(position);
        component = &object.AddComponent<T>();
        configure(*component);
    });
    return *component;
}

}  // namespace camera_testing
