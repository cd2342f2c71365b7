#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL  // glm's quaternion extras; as in Math.cpp
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/VisibleChanges.h"
#include "engine/math/Math.h"

namespace engine {

void Transform::MarkDirty() {
    // Counted even when already dirty: the world matrix may not have been read since.
    VisibleChanges::Count();
    if (dirty_) return;
    dirty_ = true;
    for (const auto& child : object_->children_) child->transform_.MarkDirty();
}

namespace {
// parent * local for two transforms made of translation, rotation and scale: both bottom rows are
// (0, 0, 0, 1), so each column needs three of the four products (the same sums in the same order
// as the general product, without the terms that are zero).
Matrix4 AffineProduct(const Matrix4& parent, const Matrix4& local) {
    Matrix4 m;
    for (int c = 0; c < 3; ++c)
        m[c] = parent[0] * local[c].x + parent[1] * local[c].y + parent[2] * local[c].z;
    m[3] = parent[0] * local[3].x + parent[1] * local[3].y + parent[2] * local[3].z + parent[3];
    return m;
}
}  // namespace

void Transform::Recompute() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position
    // last. The same values as the three general 4x4 products, at a fraction of their cost
    // (every moved interface element and body comes through here). Most interface elements are
    // not turned: their rotation's matrix is the identity without working it out.
    const bool turned = localRotation_ != Quaternion(1, 0, 0, 0);
    const glm::mat3 r = turned ? glm::mat3_cast(localRotation_) : glm::mat3(1);
    const Matrix4 local(Vector4(r[0] * localScale_.x, 0), Vector4(r[1] * localScale_.y, 0),
                        Vector4(r[2] * localScale_.z, 0), Vector4(localPosition_, 1));
    if (const Transform* p = parent()) {
        world_ = AffineProduct(p->localToWorldMatrix(), local);
        // The parent's rotation is normalized already.
        worldRotation_ = turned ? glm::normalize(p->rotation() * localRotation_) : p->rotation();
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    ++worldVersion_;
}

// A pose set again as it stands (a follower or a tween at rest, every frame) changes nothing:
// neither the world matrix nor the frame on screen need to be found again.
void Transform::SetLocalPosition(Vector3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    q = glm::normalize(q);
    if (q == localRotation_) return;
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}
Vector3 Transform::localEulerAngles() const {
    return math::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(Vector3 d) {
    SetLocalRotation(math::Euler(d));
}

// The world matrix is translation, rotation and scale: its inverse is the inverse of its 3 x 3
// part and the translation taken back through it, at a fraction of a general inverse's cost.
Matrix4 Transform::worldToLocalMatrix() const {
    return glm::affineInverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* par = parent();
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::eulerAngles() const {
    return math::EulerAngles(rotation());
}
void Transform::SetEulerAngles(Vector3 d) {
    SetRotation(math::Euler(d));
}

Vector3 Transform::lossyScale() const {
    const Matrix4& m = localToWorldMatrix();
    const float sign = glm::determinant(glm::mat3(m)) < 0 ? -1.0f : 1.0f;
    return {glm::length(Vector3(m[0])) * sign, glm::length(Vector3(m[1])),
            glm::length(Vector3(m[2]))};
}

Vector3 Transform::right() const {
    return rotation() * Vector3(1, 0, 0);
}
Vector3 Transform::up() const {
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::forward() const {
    return rotation() * Vector3(0, 0, 1);
}
void Transform::SetForward(Vector3 d) {
    SetRotation(math::LookRotation(d));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}
Vector3 Transform::TransformDirection(Vector3 local) const {
    return rotation() * local;
}
Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 0));
}
Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 0));
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 euler, Space relativeTo) {
    const Quaternion q = math::Euler(euler);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * math::AngleAxis(degrees, axis));
    else
        SetRotation(math::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = math::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 d = target - position();
    if (glm::length(d) > math::kNormalizeEpsilon) SetRotation(math::LookRotation(d, worldUp));
}

Transform* Transform::parent() const {
    return object_->parent_ ? &object_->parent_->transform_ : nullptr;
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform&>(*t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    object_->scene().Reparent(*object_, newParent ? &newParent->gameObject() : nullptr,
                              worldPositionStays);
}

int Transform::childCount() const {
    return static_cast<int>(object_->children_.size());
}
Transform& Transform::GetChild(int index) const {
    return object_->children_.at(static_cast<size_t>(index))->transform_;
}

int Transform::GetSiblingIndex() const {
    return object_->scene().SiblingIndex(*object_);
}
void Transform::SetSiblingIndex(int index) {
    object_->scene().SetSiblingIndex(*object_, index);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->object_->children_)
            if (child->name() == name) {
                next = &child->transform_;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
