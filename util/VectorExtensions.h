/*
 * Edits vectors by axis, with optional components marking which axes to touch. The general Set and
 * Add overloads build the new value, and the short named methods forward to them with the other
 * axes left empty. The Get methods and xzVector2 instead take a copy and return a new vector,
 * leaving the caller's unchanged.
 */
#pragma once
// Component-wise changes of 2- and 3-vectors held by the caller. `Set` and `Add` change the
// vector in place; each component left absent (std::nullopt, the default) keeps its value.
//   VectorExtensions::Set(v, std::nullopt, 4.0f);   // only y becomes 4
#include <optional>

#include "engine/math/Types.h"

class VectorExtensions {
  public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Component = std::optional<float>;

    static Vector3 GetXY(Vector3 v) { return {v.x, v.y, 0}; }
    // Flattens onto a plane but stays three-dimensional: (1, 2, 3) becomes (1, 0, 3).
    static Vector3 GetXZ(Vector3 v) { return {v.x, 0, v.z}; }
    static Vector3 GetYZ(Vector3 v) { return {0, v.y, v.z}; }
    // Here z moves into the second slot: (1, 2, 3) becomes (1, 3), so the result's y holds the old
    // z.
    static Vector2 xzVector2(Vector3 v) { return {v.x, v.z}; }

    static void Set(Vector3& v, Component x = {}, Component y = {}, Component z = {}) {
        // The right-hand side is evaluated in full before the assignment, so reading v while
        // replacing it is fine.
        v = {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static void Set(Vector2& v, Component x = {}, Component y = {}) {
        v = {x.value_or(v.x), y.value_or(v.y)};
    }
    static void Add(Vector3& v, Component x = {}, Component y = {}, Component z = {}) {
        // An absent component adds 0: y = 5 on (1, 2, 3) gives (1, 7, 3).
        v = {v.x + x.value_or(0), v.y + y.value_or(0), v.z + z.value_or(0)};
    }
    static void Add(Vector2& v, Component x = {}, Component y = {}) {
        v = {v.x + x.value_or(0), v.y + y.value_or(0)};
    }

    static void SetX(Vector3& v, float x) { Set(v, x, {}, {}); }
    static void SetY(Vector3& v, float y) { Set(v, {}, y, {}); }
    static void SetZ(Vector3& v, float z) { Set(v, {}, {}, z); }
    static void SetXY(Vector3& v, float x, float y) { Set(v, x, y, {}); }
    static void SetXZ(Vector3& v, float x, float z) { Set(v, x, {}, z); }
    static void SetYZ(Vector3& v, float y, float z) { Set(v, {}, y, z); }
    static void AddX(Vector3& v, float x) { Add(v, x, {}, {}); }
    static void AddY(Vector3& v, float y) { Add(v, {}, y, {}); }
    static void AddZ(Vector3& v, float z) { Add(v, {}, {}, z); }
    static void AddXY(Vector3& v, float x, float y) { Add(v, x, y, {}); }
    static void AddXZ(Vector3& v, float x, float z) { Add(v, x, {}, z); }
    static void AddYZ(Vector3& v, float y, float z) { Add(v, {}, y, z); }

    // The type of the first argument picks the two-component overload, so one {} is enough for the
    // remaining axis.
    static void SetX(Vector2& v, float x) { Set(v, x, {}); }
    static void SetY(Vector2& v, float y) { Set(v, {}, y); }
    static void AddX(Vector2& v, float x) { Add(v, x, {}); }
    static void AddY(Vector2& v, float y) { Add(v, {}, y); }

    VectorExtensions() = delete;
};
