/*
 * Keeps a body's settings in its own members and copies them onto a Bullet body when there is one,
 * so the setters work with or without it. Most setters store their value and call ApplySettings,
 * which rewrites the whole set from the members. Velocities go straight to Bullet, or wait in the
 * pending members while body_ is null. Entering and leaving the simulation is left to
 * PhysicsWorld, which OnEnable and OnDisable call.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Keeps mass above zero: AddForce divides by it, and Bullet reads a mass of 0 as immovable.
constexpr float kMinimumMass = 1e-7f;
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(scene()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::ApplySettings() {
    if (!body_) return;
    btRigidBody& b = *body_;
    // Both flags are cleared first, so a body that stops being kinematic or all-trigger loses the
    // old one.
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // A body whose colliders are all triggers pushes nothing.
    const bool allTriggers =
        !colliders_.empty() && std::all_of(colliders_.begin(), colliders_.end(),
                                           [](const Collider* c) { return c->isTrigger(); });
    // The empty test matters because all_of is true for an empty list, which would mark a body
    // without colliders.
    if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);

    if (isKinematic_) {
        // Zero mass means infinite mass to Bullet, so contacts cannot push the body; it is also
        // kept from falling asleep.
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound_ && compound_->getNumChildShapes() > 0) {
            compound_->calculateLocalInertia(mass_, inertia);
        } else {
            // With mass 2 this gives 0.8 about each axis, from 2/5 m r² with r = 1.
            inertia =
                btVector3(1, 1, 1) * (0.4f * mass_);  // a unit sphere, so torques still turn it
        }
        b.setMassProps(mass_, inertia);
        // The forced call is needed because setActivationState does not leave
        // DISABLE_DEACTIVATION.
        if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
    }
    // setMassProps changes only the local inertia; this carries it into world axes at the current
    // rotation.
    b.updateInertiaTensor();
    // The members keep values above 1: a drag of 3 reads back as 3 while Bullet gets 1.
    b.setDamping(std::clamp(drag_, 0.0f, 1.0f), std::clamp(angularDrag_, 0.0f, 1.0f));
    b.setAngularFactor(ToBt(rotationFreedom_));
    int bodyFlags = b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // Without this flag Bullet would give the body the world's gravity again when it is added or
    // the world's gravity changes.
    if (!useGravity_) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    b.setFlags(bodyFlags);
    b.setGravity(useGravity_ && world_ ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
    ApplyCollisionDetection();
}

// The sweep's sphere must fit inside the body, or it would stop the body short of a wall it
// does not touch yet: half the thinnest extent of the colliders' box round the body's origin.
// Bullet's own fields hold the threshold and radius; the world does the sweep (see
// FastMotionSweep).
void Rigidbody::ApplyCollisionDetection() {
    btRigidBody& b = *body_;
    float innerRadius = 0;
    if (collisionDetection_ == CollisionDetectionMode::Continuous && compound_ &&
        compound_->getNumChildShapes() > 0) {
        btVector3 low, high;
        // Measured in the body's own frame, so turning the body does not change the radius. A 2 x
        // 1 x 0.2 box has half extents 1, 0.5 and 0.1, giving 0.1.
        compound_->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        innerRadius = std::min({half.x(), half.y(), half.z()});
    }
    // A threshold of 0 switches the sweep off.
    b.setCcdMotionThreshold(innerRadius);
    b.setCcdSweptSphereRadius(innerRadius);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
    // A sleeping body would otherwise hang where it is after gravity is switched on.
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // The broadphase files kinematic and dynamic bodies differently: re-enter the world.
    if (world_) world_->RebuildBody(*this);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetection_ = mode;
    ApplySettings();
}

void Rigidbody::SetFreezeRotationAxes(bool x, bool y, bool z) {
    rotationFreedom_ = {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
    ApplySettings();
    // Bullet's angular factor limits later torques and impulses, not spin the body already has, so
    // that is removed here. Freezing x and z gives (0, 1, 0), which keeps only the y part.
    if (body_) body_->setAngularVelocity(body_->getAngularVelocity() * ToBt(rotationFreedom_));
    pendingAngularVelocity_ *= rotationFreedom_;
}

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!body_) {
        pendingVelocity_ = v;
        return;
    }
    body_->setLinearVelocity(ToBt(v));
    // Bullet does not wake a sleeping body when its velocity is set.
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 v) {
    if (!body_) {
        // Masked when stored, so unfreezing an axis later does not bring the dropped part back.
        pendingAngularVelocity_ = v * rotationFreedom_;
        return;
    }
    body_->setAngularVelocity(ToBt(v) * body_->getAngularFactor());
    body_->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    if (!body_) {
        // Only the immediate modes have a meaning before the body exists.
        if (mode == ForceMode::Impulse) pendingVelocity_ += force / mass_;
        if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
        // Force and Acceleration are dropped here, not saved. An impulse of 6 on mass 2 has added
        // 3.
        return;
    }
    btRigidBody& b = *body_;
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass again, so it cancels out: 5 on mass 2 is a force of 10
            // and still accelerates by 5.
            b.applyCentralForce(ToBt(force * mass_));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(force));
            break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_ || freezeRotation()) return;
    if (!body_) {
        // An impulse is dropped too, since turning it into spin needs the inertia, which is worked
        // out only for an existing body.
        if (mode == ForceMode::VelocityChange) pendingAngularVelocity_ += torque * rotationFreedom_;
        return;
    }
    btRigidBody& b = *body_;
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(ToBt(torque));
            break;
        // Paid at the start of the next step, as the force modes are.
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // The factor is applied by hand because setAngularVelocity does not apply it.
            b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    // Moves the transform only; the world passes it to Bullet when it next syncs, and until then
    // position() can return the old place.
    transform().SetPosition(position);
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    return body_ && !isKinematic_ && !body_->isActive();
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

}  // namespace engine
