#include "runtime/physics/bullet_world.h"

#include "runtime/physics/physics_object.h"

namespace Engine {

BulletWorld::BulletWorld(const CollisionFilter& filter) : _pairFilter(filter) {
    _dynamics.setGravity(btVector3(0, -9.81f, 0));
    _dynamics.getPairCache()->setOverlapFilterCallback(&_pairFilter);
    // Kinematic triggers over static colliders are pairs we want; Bullet would warn about them.
    _dispatcher.setDispatcherFlags(_dispatcher.getDispatcherFlags() | btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // Static objects update their bounds when we move them, not every step.
    _dynamics.setForceUpdateAllAabbs(false);
    _broadphase.m_deferedcollide = true;
    // A body still for a second sleeps (Bullet waits two): dead bodies and
    // dropped things stop costing the solver that much sooner.
    gDeactivationTime = 1;
}

BulletWorld::~BulletWorld() = default;

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& objectA = PhysicsObject::Of(*static_cast<btCollisionObject*>(a->m_clientObject));
    const auto& objectB = PhysicsObject::Of(*static_cast<btCollisionObject*>(b->m_clientObject));
    return filter.ShouldPair(objectA, objectB);
}

}  // namespace Engine
