#pragma once
// Continuous collision for the bodies that ask for it (CollisionDetectionMode::Continuous).
// Bullet sweeps a fast body's sphere only when the body's shape is convex, and every body here
// is a compound of its colliders, so the world sweeps them itself after each step, as Bullet
// would: when a body moved further in the step than its motion threshold, a sphere of its
// swept radius travels the move, and the body is put back where the sphere first meets
// something it collides with (triggers, ignored pairs and surfaces it moves away from do not
// stop it). Its velocity is kept: the next step's contact takes it, as a slower body's would.
class btCollisionWorld;
class btDispatcher;
class btRigidBody;
class btVector3;

namespace engine {

class FastMotionSweep {
  public:
    // `from`: where the body stood before the step.
    static void Clamp(btCollisionWorld& world, btDispatcher& dispatcher, btRigidBody& body,
                      const btVector3& from);

    FastMotionSweep() = delete;
};

}  // namespace engine
