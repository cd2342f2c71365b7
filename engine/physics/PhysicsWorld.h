#pragma once
// One scene's physics: the Bullet world, its colliders and bodies, and the contact reports.
// The scene creates it on first use (scene.GetSystem<PhysicsWorld>()); Physics:: reaches the
// current scene's.
//
// Each fixed step (step 2 of the frame, after the components' FixedUpdate):
//   1. transforms moved by code since the last step are pushed to Bullet;
//   2. owed angular accelerations are applied, and Bullet steps once by the fixed step;
//   3. dynamic bodies write their poses to their transforms;
//   4. contact pairs are compared with the previous step's: new pairs send OnCollisionEnter
//      (OnTriggerEnter when either is a trigger) to every component of both objects, pairs
//      gone send the Exit forms. Both objects of a pair hear of it in the same step.
// A collider that leaves the world drops its pairs without exit reports.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Scene;
class Collider;
class Rigidbody;

class PhysicsWorld : public FrameSystem {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(Scene& scene);

    void FixedStep(float dt) override;

    // Nearest hit along the ray within maxDistance; `direction` need not be unit length.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    size_t RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                      int layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);

    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    void SyncTransforms();

    size_t colliderCount() const { return colliders_.size(); }

  private:
    friend class Collider;
    friend class Rigidbody;

    struct Pair {
        Collider* a;  // a < b by address: one entry per pair
        Collider* b;
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    // A touching pair with the contact points of the step that found it; normals point from
    // b towards a.
    struct Touch {
        Pair pair;
        ContactPoint points[Collision::kMaxContacts];
        size_t count = 0;
    };
    // A report waiting to be sent; the references read none if a handler destroyed either.
    struct Report {
        Ref<Collider> a, b;
        bool enter = true;
        ContactPoint points[Collision::kMaxContacts];
        size_t count = 0;
    };
    class Dispatcher;

    // Membership, called from the components' OnEnable / OnDisable and setters.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RebuildBody(Rigidbody& body);  // after its colliders or kind changed
    void RebuildShape(Collider& collider);

    void MakeStatic(Collider& collider);
    void DropStatic(Collider& collider);
    void Forget(Collider& collider);  // its pairs and ignores
    bool Ignored(const btCollisionObject* a, const btCollisionObject* b) const;
    bool EnterForIgnore(Collider& collider);  // false when it cannot be in this world
    void ResetPairs(btCollisionObject* object);
    btCollisionObject* BulletObject(const Collider& collider) const;

    void SyncCollider(Collider& collider);
    void SyncBody(Rigidbody& body);
    void ReadPose(Collider& collider);  // the object's world pose and scale

    void GatherContacts();
    void SendContactReports();
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    template <class Visit>
    void CastRay(const Ray& ray, float maxDistance, int layerMask, Visit&& visit);

    Scene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    Vector3 gravity_{0, -9.81f, 0};

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Pair> ignored_;
    // Touching pairs after the last step, sorted by pair; and this step's, built in place.
    std::vector<Touch> contacts_, current_;
    std::vector<Report> reports_;
};

}  // namespace engine
