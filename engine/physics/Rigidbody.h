#pragma once
// A body moved by the physics step: gravity, forces, torques and contacts. Its shape is the
// colliders on the same scene object (colliders on children are not gathered). After every
// fixed step a dynamic body writes its pose to the object's transform; moving the transform by
// code teleports the body before the next step or query. A kinematic body is moved only by
// code and pushes dynamic bodies without being pushed.
//
// Values set before the body enters the world (while the object is inactive) are kept and
// applied when it does.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

// How AddForce and AddTorque treat their vector, with m the mass and dt the fixed step:
//   Force          : continuous, v += F / m * dt over the next step
//   Acceleration   : continuous, v += a * dt over the next step, mass ignored
//   Impulse        : at once, v += J / m
//   VelocityChange : at once, v += dv, mass ignored
// For torques the inertia takes the place of the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Discrete: contacts are found where the body stands after each step, so a body that covers
// more than its own thickness in one step can pass through a thin wall. Continuous: when the
// body moves further in a step than its inner radius (half its thinnest extent), a sphere of
// that radius is swept along the motion and the body stops where the sweep meets something
// (Bullet's motion threshold and swept sphere): for fast bodies such as a struck puck.
enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // kilograms; values below 1e-7 are raised to it
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Fraction of the velocity lost per second (Bullet's damping, limited to 0..1).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Whether physics may turn the body about each world axis. A character frozen about x and
    // z stays upright against every contact and still turns about y when its mover spins it.
    bool freezeRotation() const { return rotationFreedom_ == Vector3(0); }
    void SetFreezeRotation(bool freeze) { SetFreezeRotationAxes(freeze, freeze, freeze); }
    void SetFreezeRotationAxes(bool x, bool y, bool z);
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;  // world units per second
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const;  // radians per second about the world axes
    void SetAngularVelocity(Vector3 velocity);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    Vector3 position() const;  // the body's pose (the transform's after each step)
    Quaternion rotation() const;
    // Kinematic bodies are carried there over the next step; others are placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    bool IsSleeping() const;
    void WakeUp();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    void ApplySettings();  // mass, inertia, gravity, damping, flags onto body_
    void ApplyCollisionDetection();

    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vector3 rotationFreedom_{1};  // per world axis: 1 free, 0 frozen
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
    // Kept while there is no Bullet body yet.
    Vector3 pendingVelocity_{0};
    Vector3 pendingAngularVelocity_{0};
    // Where the body stood before the current step, for the continuous sweep.
    Vector3 sweepStart_{0};
    // Angular acceleration owed to the next step (ForceMode::Acceleration for torques).
    Vector3 angularAcceleration_{0};

    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_;  // the compound's children, in child order
    Matrix4 syncedMatrix_{0};
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine
