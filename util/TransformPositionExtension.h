/*
 * Moves a transform along chosen axes by reading its whole position, replacing or offsetting the
 * given components, and writing the whole position back. Four general methods do this work, one
 * for each pairing of set or add with local or world space. The short named methods only choose
 * which components to pass to them. No state is kept between calls, so each call starts from the
 * transform's current position.
 */
#pragma once
// Component-wise changes of a transform's local or world position: the components given
// replace (Set) or are added to (Add) the current ones, the others keep their values.
//   TransformPositionExtension::SetLocalX(t, 5);   // (1, 2, 3) -> (5, 2, 3)
#include <optional>

#include "engine/core/Transform.h"

namespace TarnGames::Tools::Extensions {

class TransformPositionExtension {
  public:
    using Transform = engine::Transform;
    using Component = std::optional<float>;

    // Reads and writes must use the same space: a local position read here goes back through the
    // local setter. With no components given, the current position is still written back
    // unchanged.
    static void SetLocalPosition(Transform& t, Component x = {}, Component y = {},
                                 Component z = {}) {
        engine::Vector3 p = t.localPosition();
        // An absent component falls back to the value just read, while an explicit 0 counts as
        // given: on (1, 2, 3), y = 0 gives (1, 0, 3).
        t.SetLocalPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
    static void SetPosition(Transform& t, Component x = {}, Component y = {}, Component z = {}) {
        engine::Vector3 p = t.position();
        t.SetPosition({x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)});
    }
    static void AddLocalPosition(Transform& t, Component x = {}, Component y = {},
                                 Component z = {}) {
        engine::Vector3 p = t.localPosition();
        // Here an absent component counts as an offset of 0, so that axis stays put. Adding x = 4
        // and z = -1 to (1, 2, 3) gives (5, 2, 2).
        t.SetLocalPosition({p.x + x.value_or(0), p.y + y.value_or(0), p.z + z.value_or(0)});
    }
    static void AddPosition(Transform& t, Component x = {}, Component y = {}, Component z = {}) {
        engine::Vector3 p = t.position();
        t.SetPosition({p.x + x.value_or(0), p.y + y.value_or(0), p.z + z.value_or(0)});
    }

    // In these forwarders {} makes an empty Component, meaning "leave this axis alone", not zero.
    // Passing 0 instead would move a Set's other axes to the origin.
    static void SetLocalX(Transform& t, float x) { SetLocalPosition(t, x, {}, {}); }
    static void SetLocalY(Transform& t, float y) { SetLocalPosition(t, {}, y, {}); }
    static void SetLocalZ(Transform& t, float z) { SetLocalPosition(t, {}, {}, z); }
    static void SetLocalXY(Transform& t, float x, float y) { SetLocalPosition(t, x, y, {}); }
    static void SetLocalXZ(Transform& t, float x, float z) { SetLocalPosition(t, x, {}, z); }
    static void SetLocalYZ(Transform& t, float y, float z) { SetLocalPosition(t, {}, y, z); }
    static void SetX(Transform& t, float x) { SetPosition(t, x, {}, {}); }
    static void SetY(Transform& t, float y) { SetPosition(t, {}, y, {}); }
    static void SetZ(Transform& t, float z) { SetPosition(t, {}, {}, z); }
    static void SetXY(Transform& t, float x, float y) { SetPosition(t, x, y, {}); }
    static void SetXZ(Transform& t, float x, float z) { SetPosition(t, x, {}, z); }
    static void SetYZ(Transform& t, float y, float z) { SetPosition(t, {}, y, z); }
    static void AddLocalX(Transform& t, float x) { AddLocalPosition(t, x, {}, {}); }
    static void AddLocalY(Transform& t, float y) { AddLocalPosition(t, {}, y, {}); }
    static void AddLocalZ(Transform& t, float z) { AddLocalPosition(t, {}, {}, z); }
    static void AddLocalXY(Transform& t, float x, float y) { AddLocalPosition(t, x, y, {}); }
    static void AddLocalXZ(Transform& t, float x, float z) { AddLocalPosition(t, x, {}, z); }
    static void AddLocalYZ(Transform& t, float y, float z) { AddLocalPosition(t, {}, y, z); }
    // From here the offsets follow the world axes, which differ from the local ones when a parent
    // is rotated or scaled.
    static void AddX(Transform& t, float x) { AddPosition(t, x, {}, {}); }
    static void AddY(Transform& t, float y) { AddPosition(t, {}, y, {}); }
    static void AddZ(Transform& t, float z) { AddPosition(t, {}, {}, z); }
    static void AddXY(Transform& t, float x, float y) { AddPosition(t, x, y, {}); }
    static void AddXZ(Transform& t, float x, float z) { AddPosition(t, x, {}, z); }
    static void AddYZ(Transform& t, float y, float z) { AddPosition(t, {}, y, z); }

    TransformPositionExtension() = delete;
};

}  // namespace TarnGames::Tools::Extensions
