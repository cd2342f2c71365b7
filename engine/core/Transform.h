#pragma once
// Position, rotation and scale of a scene object relative to its parent, with world-space
// views computed on demand and cached until the object or one of its parents moves.
// The hierarchy itself (parent, ordered children) is the scene object's; the accessors here
// present it in transform terms.
#include <cstdint>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class SceneObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(SceneObject& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return *object_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 lossyScale() const;  // exact without skew
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void SetForward(Vector3 direction);

    const Matrix4& localToWorldMatrix() const {
        Refresh();
        return world_;
    }
    // Counts the recomputations of the world matrix (refreshed first, like the matrix): a cache
    // of anything derived from the matrix is current while this number stays the same.
    uint32_t worldVersion() const {
        Refresh();
        return worldVersion_;
    }
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;  // rotation and scale
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = {0, 1, 0});

    // Hierarchy. `parent` may be none (a root).
    Transform* parent() const;
    Transform& root() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'; none when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  private:
    friend class SceneObject;
    friend class Scene;
    void MarkDirty();
    void Refresh() const {
        if (dirty_) Recompute();
    }
    void Recompute() const;

    SceneObject* object_;
    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    // Invariant: a dirty transform has only dirty descendants, so marking can stop early.
    mutable bool dirty_ = true;
    mutable Matrix4 world_{1};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable uint32_t worldVersion_ = 0;
};

}  // namespace engine
