#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FastMotionSweep.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// Index
//   set-up ........ world, dispatcher with the ignore filter
//   membership .... colliders and bodies entering and leaving, shapes rebuilt
//   transforms .... code-moved transforms pushed to Bullet, poses read back
//   step .......... the fixed step and the contact reports
//   ray casts ..... broadphase walk, exact shapes
//   ignores

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Contact points farther apart than this do not count as touching. Bullet keeps points a
// little beyond contact to stabilise stacking; they must not raise an enter report early.
constexpr float kTouchDistance = 0.01f;

// Bullet's pools of contact manifolds and pair algorithms, made (and every entry written) with
// the world. Its default of 4096 each is 4.4 MB for scenes that hold a dozen touching pairs at
// most; past the pool Bullet takes more from the heap, so a bigger scene still works.
constexpr int kPooledManifolds = 256;
constexpr int kPooledAlgorithms = 256;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool SameMatrix(const Matrix4& a, const Matrix4& b) {
    return std::memcmp(&a, &b, sizeof(Matrix4)) == 0;
}
}  // namespace

// --- set-up ----------------------------------------------------------------------------------

// Consults the world's ignored pairs before Bullet builds or runs a pair's narrow phase.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
  public:
    Dispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && !world_.Ignored(a, b);
    }

  private:
    const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledAlgorithms;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get());
    world_->setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // The scene tears its objects down before its systems, so this is only reached with
    // members left when a scene is dropped half-built; unhook them so they never call back.
    for (Rigidbody* b : bodies_) {
        if (b->body_) world_->removeRigidBody(b->body_.get());
        b->world_ = nullptr;
    }
    for (Collider* c : colliders_) {
        if (c->static_) world_->removeCollisionObject(c->static_.get());
        c->world_ = nullptr;
        c->inWorld_ = false;
        c->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    return scene.GetSystem<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (Rigidbody* b : bodies_) b->ApplySettings();
}

// --- membership ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.inWorld_) return;  // it entered early, for an ignore set while its tree woke
    c.world_ = this;
    c.inWorld_ = true;
    colliders_.push_back(&c);
    const Matrix4& m = c.transform().localToWorldMatrix();
    ReadPose(c);
    c.syncedMatrix_ = m;
    c.shape_ = c.BuildShape(Abs(c.scale_));
    Rigidbody* body = c.gameObject().GetComponent<Rigidbody>();
    if (body && body->world_ == this) {
        body->colliders_.push_back(&c);
        RebuildBody(*body);
    } else {
        MakeStatic(c);
    }
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    Forget(c);
    if (Rigidbody* body = c.body_) {
        auto& list = body->colliders_;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        c.body_ = nullptr;
        c.childIndex_ = -1;
        RebuildBody(*body);
    } else {
        DropStatic(c);
    }
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    c.shape_.reset();
    c.inWorld_ = false;
    c.world_ = nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& b) {
    b.world_ = this;
    bodies_.push_back(&b);
    // Colliders already in the world as static ones join the body.
    for (const auto& component : b.gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (!c || !c->inWorld_ || c->body_) continue;
        DropStatic(*c);
        b.colliders_.push_back(c);
    }
    for (Collider* c : b.colliders_) ReadPose(*c);
    RebuildBody(b);
    b.body_->setLinearVelocity(ToBt(b.pendingVelocity_));
    b.body_->setAngularVelocity(ToBt(b.pendingAngularVelocity_));
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    b.pendingVelocity_ = b.velocity();
    b.pendingAngularVelocity_ = b.angularVelocity();
    if (b.body_) world_->removeRigidBody(b.body_.get());
    std::vector<Collider*> orphans;
    orphans.swap(b.colliders_);
    b.body_.reset();
    b.compound_.reset();
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    b.world_ = nullptr;
    // Colliders that stay behind become static again.
    for (Collider* c : orphans) {
        c->body_ = nullptr;
        c->childIndex_ = -1;
        MakeStatic(*c);
    }
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
    if (b.body_ && b.body_->isInWorld()) world_->removeRigidBody(b.body_.get());
    auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (size_t i = 0; i < b.colliders_.size(); ++i) {
        Collider& c = *b.colliders_[i];
        c.body_ = &b;
        c.childIndex_ = static_cast<int>(i);
        if (!c.shape_) c.shape_ = c.BuildShape(Abs(c.scale_));
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(c.center_ * c.scale_));
        compound->addChildShape(local, c.shape_.get());
    }
    if (!b.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get());
        b.body_ = std::make_unique<btRigidBody>(info);
        b.body_->setUserIndex(bullet::kBody);
        b.body_->setUserPointer(&b);
    } else {
        b.body_->setCollisionShape(compound.get());
    }
    b.compound_ = std::move(compound);  // the previous compound goes only now
    const Transform& t = b.transform();
    b.body_->setWorldTransform(ToBt(t.position(), t.rotation()));
    b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.syncedMatrix_ = t.localToWorldMatrix();
    b.ApplySettings();
    if (b.isKinematic_) {
        world_->addRigidBody(b.body_.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    } else {
        world_->addRigidBody(b.body_.get());
    }
    b.ApplySettings();  // adding resets the body's gravity to the world's
    b.body_->activate(true);
}

void PhysicsWorld::RebuildShape(Collider& c) {
    if (!c.inWorld_) return;
    auto shape = c.BuildShape(Abs(c.scale_));
    if (c.body_) {
        c.shape_.swap(shape);
        RebuildBody(*c.body_);
    } else {
        DropStatic(c);
        c.shape_.swap(shape);
        MakeStatic(c);
    }
}

void PhysicsWorld::MakeStatic(Collider& c) {
    if (!c.shape_) c.shape_ = c.BuildShape(Abs(c.scale_));
    c.static_ = std::make_unique<btCollisionObject>();
    c.static_->setCollisionShape(c.shape_.get());
    c.static_->setWorldTransform(ToBt(c.WorldCentre(), c.rotation_));
    c.static_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    c.static_->setUserIndex(bullet::kStaticCollider);
    c.static_->setUserPointer(&c);
    world_->addCollisionObject(c.static_.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void PhysicsWorld::DropStatic(Collider& c) {
    if (!c.static_) return;
    world_->removeCollisionObject(c.static_.get());
    c.static_.reset();
}

btCollisionObject* PhysicsWorld::BulletObject(const Collider& c) const {
    if (c.body_) return c.body_->body_.get();
    return c.static_.get();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == bullet::kStaticCollider)
        return static_cast<Collider*>(object->getUserPointer());
    auto* body = static_cast<Rigidbody*>(object->getUserPointer());
    if (body->colliders_.empty()) return nullptr;
    const size_t i = childIndex < 0 ? 0 : static_cast<size_t>(childIndex);
    return i < body->colliders_.size() ? body->colliders_[i] : body->colliders_[0];
}

// --- transforms ------------------------------------------------------------------------------

void PhysicsWorld::ReadPose(Collider& c) {
    const Transform& t = c.transform();
    c.position_ = t.position();
    c.rotation_ = t.rotation();
    c.scale_ = t.lossyScale();
}

void PhysicsWorld::SyncCollider(Collider& c) {
    const Matrix4& m = c.transform().localToWorldMatrix();
    if (SameMatrix(m, c.syncedMatrix_)) return;
    c.syncedMatrix_ = m;
    const Vector3 oldScale = c.scale_;
    ReadPose(c);
    if (Abs(oldScale) != Abs(c.scale_)) {
        RebuildShape(c);
        return;
    }
    c.static_->setWorldTransform(ToBt(c.WorldCentre(), c.rotation_));
    world_->updateSingleAabb(c.static_.get());
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    if (!b.body_) return;
    const Matrix4& m = b.transform().localToWorldMatrix();
    if (SameMatrix(m, b.syncedMatrix_)) return;
    bool rescaled = false;
    for (Collider* c : b.colliders_) {
        const Vector3 oldScale = c->scale_;
        ReadPose(*c);
        if (Abs(oldScale) != Abs(c->scale_)) {
            c->shape_ = c->BuildShape(Abs(c->scale_));
            rescaled = true;
        }
    }
    if (rescaled) {
        RebuildBody(b);  // reads the pose itself
        return;
    }
    b.syncedMatrix_ = m;
    const Transform& t = b.transform();
    b.body_->setWorldTransform(ToBt(t.position(), t.rotation()));
    // A kinematic body keeps its previous pose as the interpolation pose: Bullet derives its
    // velocity from the difference, so it carries what it pushes.
    if (!b.isKinematic_) b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
    b.body_->activate(true);
    world_->updateSingleAabb(b.body_.get());
}

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (!colliders_[i]->body_) SyncCollider(*colliders_[i]);
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
}

// --- step ------------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    for (Rigidbody* b : bodies_) {
        if (!b->body_ || b->angularAcceleration_ == Vector3(0)) continue;
        const btVector3 owed = ToBt(b->angularAcceleration_ * dt) * b->body_->getAngularFactor();
        b->body_->setAngularVelocity(b->body_->getAngularVelocity() + owed);
        b->angularAcceleration_ = Vector3(0);
    }
    for (Rigidbody* b : bodies_)
        if (b->body_) b->sweepStart_ = FromBt(b->body_->getWorldTransform().getOrigin());
    world_->stepSimulation(dt, 0);
    for (Rigidbody* b : bodies_)
        if (b->body_ && !b->isKinematic_)
            FastMotionSweep::Clamp(*world_, *dispatcher_, *b->body_, ToBt(b->sweepStart_));
    for (Rigidbody* b : bodies_) {
        if (!b->body_ || b->isKinematic_ || !b->body_->isActive()) continue;
        const btTransform& pose = b->body_->getWorldTransform();
        Transform& t = b->transform();
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        const Matrix4& m = t.localToWorldMatrix();
        b->syncedMatrix_ = m;
        for (Collider* c : b->colliders_) ReadPose(*c);
    }
    GatherContacts();
    SendContactReports();
}

void PhysicsWorld::GatherContacts() {
    current_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* a = ColliderOf(m->getBody0(), p.m_index0);
            Collider* b = ColliderOf(m->getBody1(), p.m_index1);
            if (!a || !b || a == b) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            if (b < a) {
                std::swap(a, b);
                normal = -normal;
            }
            auto it = std::find_if(current_.begin(), current_.end(),
                                   [&](const Touch& t) { return t.pair.a == a && t.pair.b == b; });
            if (it == current_.end()) {
                current_.push_back(Touch{{a, b}, {}, 0});
                it = current_.end() - 1;
            }
            if (it->count < Collision::kMaxContacts)
                it->points[it->count++] = {FromBt(p.getPositionWorldOnB()), normal,
                                           p.getDistance()};
        }
    }
    auto less = [](const Touch& x, const Touch& y) {
        return x.pair.a != y.pair.a ? x.pair.a < y.pair.a : x.pair.b < y.pair.b;
    };
    std::sort(current_.begin(), current_.end(), less);

    // Walk both sorted lists once: pairs only in the new list began, only in the old ended.
    reports_.clear();
    size_t i = 0, j = 0;
    while (i < current_.size() || j < contacts_.size()) {
        const bool takeNew =
            j == contacts_.size() || (i < current_.size() && less(current_[i], contacts_[j]));
        const bool takeOld =
            i == current_.size() || (j < contacts_.size() && less(contacts_[j], current_[i]));
        if (takeNew) {
            Report r{current_[i].pair.a, current_[i].pair.b, true, {}, current_[i].count};
            std::copy_n(current_[i].points, current_[i].count, r.points);
            reports_.push_back(std::move(r));
            ++i;
        } else if (takeOld) {
            reports_.push_back(Report{contacts_[j].pair.a, contacts_[j].pair.b, false, {}, 0});
            ++j;
        } else {
            ++i, ++j;
        }
    }
    contacts_.swap(current_);
}

namespace {
Vector3 VelocityOf(const Collider& c) {
    const Rigidbody* b = c.attachedRigidbody();
    return b ? b->velocity() : Vector3(0);
}

// Every enabled component of the object, by index: a handler may add components, or destroy
// the object at once.
template <class Call>
void EachComponent(SceneObject& object, Call&& call) {
    const Ref<SceneObject> alive(object);
    for (size_t i = 0; alive && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if (c->isActiveAndEnabled()) call(*c);
    }
}

void Send(Collider& receiver, Collider& other, bool enter, const ContactPoint* points, size_t count,
          float normalSign) {
    if (!receiver.IsAlive() || !other.IsAlive()) return;
    if (receiver.isTrigger() || other.isTrigger()) {
        EachComponent(receiver.gameObject(), [&](Component& c) {
            if (!other.IsAlive()) return;
            if (enter)
                c.OnTriggerEnter(other);
            else
                c.OnTriggerExit(other);
        });
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.relativeVelocity = VelocityOf(other) - VelocityOf(receiver);
    collision.contactCount = count;
    for (size_t i = 0; i < count; ++i) {
        collision.contacts[i] = points[i];
        collision.contacts[i].normal *= normalSign;
    }
    EachComponent(receiver.gameObject(), [&](Component& c) {
        if (!other.IsAlive()) return;
        if (enter)
            c.OnCollisionEnter(collision);
        else
            c.OnCollisionExit(collision);
    });
}
}  // namespace

void PhysicsWorld::SendContactReports() {
    // Sent after the lists are settled: handlers may disable or destroy colliders.
    for (size_t i = 0; i < reports_.size(); ++i) {
        Report& r = reports_[i];
        if (Collider* a = r.a.get(); a && r.b) Send(*a, *r.b, r.enter, r.points, r.count, 1.0f);
        if (Collider* b = r.b.get(); b && r.a) Send(*b, *r.a, r.enter, r.points, r.count, -1.0f);
    }
    reports_.clear();
}

// --- ray casts -------------------------------------------------------------------------------
//
// Bullet's broadphase picks the candidates; each collider then computes its own hit exactly
// (BoxCollider, SphereCollider, CapsuleCollider::IntersectRay). Bullet's narrow-phase ray test
// would not do: it casts against convex shapes only to the tolerance of their collision margin
// (0.04 by default), so near a box's edge its hit point stands off the face by up to a
// hundredth of a unit (RaycastTest.BulletsOwnTestPutsAnEdgeHitOffTheFaceWhereTheExactTestIsOnIt
// shows one). The drag and drop rays of the board aim at the tiles' exact colliders and place
// items at the hit points, so the exact shapes are what must be hit.

namespace {
template <class Visit>
struct BroadphaseRay : btBroadphaseRayCallback {
    Visit& visit;
    explicit BroadphaseRay(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};
}  // namespace

template <class Visit>
void PhysicsWorld::CastRay(const Ray& rayIn, float maxDistance, int layerMask, Visit&& visit) {
    const float length = glm::length(rayIn.direction);
    if (!(length > 0) || !(maxDistance >= 0) || !std::isfinite(length)) return;
    Ray ray{rayIn.origin, rayIn.direction / length};
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    SyncTransforms();
    const unsigned mask = static_cast<unsigned>(layerMask);
    auto test = [&](const btCollisionObject* object) {
        auto one = [&](const Collider* c) {
            if (!c || !((1u << (c->layer() & 31)) & mask)) return;
            RaycastHit hit;
            if (c->Raycast(ray, hit, maxDistance)) visit(hit);
        };
        if (object->getUserIndex() == bullet::kStaticCollider) {
            one(static_cast<const Collider*>(object->getUserPointer()));
        } else {
            for (const Collider* c :
                 static_cast<const Rigidbody*>(object->getUserPointer())->colliders_)
                one(c);
        }
    };
    BroadphaseRay<decltype(test)> callback(test);
    const btVector3 dir = ToBt(ray.direction);
    for (int k = 0; k < 3; ++k) {
        callback.m_rayDirectionInverse[k] = dir[k] == 0 ? BT_LARGE_FLOAT : 1 / dir[k];
        callback.m_signs[k] = callback.m_rayDirectionInverse[k] < 0;
    }
    callback.m_lambda_max = maxDistance;
    const btVector3 from = ToBt(ray.origin);
    broadphase_->rayTest(from, from + dir * maxDistance, callback);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    CastRay(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        if (!found || h.distance < hit.distance) hit = h;
        found = true;
    });
    return found;
}

size_t PhysicsWorld::RaycastAll(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                int layerMask) {
    size_t count = 0;
    CastRay(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
        // Keep the nearest results.size() hits in order (insertion into a short array).
        size_t at = count;
        while (at > 0 && results[at - 1].distance > h.distance) --at;
        if (at >= results.size()) return;
        const size_t last = std::min(count, results.size() - 1);
        for (size_t k = last; k > at; --k) results[k] = results[k - 1];
        results[at] = h;
        if (count < results.size()) ++count;
    });
    return count;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    CastRay(ray, maxDistance, layerMask, [&](const RaycastHit& h) { hits.push_back(h); });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// --- ignores ---------------------------------------------------------------------------------

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b || !EnterForIgnore(a) || !EnterForIgnore(b)) return;
    Pair p = &a < &b ? Pair{&a, &b} : Pair{&b, &a};
    auto it = std::find(ignored_.begin(), ignored_.end(), p);
    if (ignore && it == ignored_.end()) ignored_.push_back(p);
    if (!ignore && it != ignored_.end()) ignored_.erase(it);
    // Drop what Bullet already built for the pair, so that the change holds from the next step.
    ResetPairs(BulletObject(a));
}

bool PhysicsWorld::EnterForIgnore(Collider& c) {
    // A component waking up before the rest of its tree (Awake and OnEnable run object by
    // object) sees colliders that are active and enabled but not yet in the world. They would
    // enter at their own OnEnable; entering now lets an ignore set on creation hold from the
    // first step instead of being dropped.
    if (!c.inWorld_ && c.isActiveAndEnabled()) AddCollider(c);
    return c.inWorld_ && c.world_ == this;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    const Collider* x = &a < &b ? &a : &b;
    const Collider* y = &a < &b ? &b : &a;
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [&](const Pair& p) { return p.a == x && p.b == y; });
}

bool PhysicsWorld::Ignored(const btCollisionObject* a, const btCollisionObject* b) const {
    for (const Pair& p : ignored_) {
        const btCollisionObject* x = BulletObject(*p.a);
        const btCollisionObject* y = BulletObject(*p.b);
        if ((x == a && y == b) || (x == b && y == a)) return true;
    }
    return false;
}

void PhysicsWorld::ResetPairs(btCollisionObject* object) {
    if (!object || !object->getBroadphaseHandle()) return;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(),
                                                                dispatcher_.get());
}

void PhysicsWorld::Forget(Collider& c) {
    ignored_.erase(std::remove_if(ignored_.begin(), ignored_.end(),
                                  [&](const Pair& p) { return p.a == &c || p.b == &c; }),
                   ignored_.end());
    contacts_.erase(
        std::remove_if(contacts_.begin(), contacts_.end(),
                       [&](const Touch& t) { return t.pair.a == &c || t.pair.b == &c; }),
        contacts_.end());
}

}  // namespace engine
