/*
 * Shortens a body's last move to the point where a sphere of its swept radius first meets an
 * obstacle. Clamp turns slow bodies away before the costlier sweep, SweepCallback filters
 * candidates and hits, and the nearest remaining hit sets the new position. The caller must record
 * `from` before stepping the world and call Clamp afterwards.
 */
#include "engine/physics/FastMotionSweep.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepCallback(btRigidBody& self, btDispatcher& dispatcher, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), dispatcher_(dispatcher) {
        // Dereferenced unchecked, so the body must already be in the broadphase; Clamp tests that
        // first.
        const btBroadphaseProxy* proxy = self.getBroadphaseHandle();
        m_collisionFilterGroup = proxy->m_collisionFilterGroup;
        m_collisionFilterMask = proxy->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == &self_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        if (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        // Virtual call: PhysicsWorld's dispatcher also rejects ignored pairs here.
        return dispatcher_.needsCollision(&self_, other);
    }

    // A rejected hit leaves m_closestHitFraction alone, so a farther surface can still stop the
    // body.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        // A surface the body touches and leaves (a puck pushed off a wall) does not hold it.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    btRigidBody& self_;
    btDispatcher& dispatcher_;
};

}  // namespace

void FastMotionSweep::Clamp(btCollisionWorld& world, btDispatcher& dispatcher, btRigidBody& body,
                            const btVector3& from) {
    const btScalar threshold = body.getCcdMotionThreshold();
    // Written negated so that a NaN threshold returns too.
    if (!(threshold > 0) || !body.getBroadphaseHandle()) return;
    btTransform pose = body.getWorldTransform();
    const btVector3 to = pose.getOrigin();
    // Squares spare a root: with threshold 0.5, a move of 0.4 gives 0.16 <= 0.25 and returns.
    if ((to - from).length2() <= threshold * threshold) return;
    const btSphereShape sphere(body.getCcdSweptSphereRadius());
    btTransform start, end;
    start.setIdentity();
    start.setOrigin(from);
    end.setIdentity();
    end.setOrigin(to);
    SweepCallback hits(body, dispatcher, from, to);
    world.convexSweepTest(&sphere, start, end, hits);
    if (!hits.hasHit()) return;
    // From x = 0 to x = 10, a fraction of 0.3 leaves the centre at x = 3; the stepped rotation
    // stays.
    pose.setOrigin(from.lerp(to, hits.m_closestHitFraction));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
}

}  // namespace engine
