#pragma once
// The Bullet dynamics world and the parts it is made of, with our pair filter.

#include "runtime/physics/collision_filter.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

class BulletWorld {
public:
    explicit BulletWorld(const CollisionFilter& filter);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }
    btCollisionDispatcher& Dispatcher() { return _dispatcher; }

private:
    // Lets a pair into the broadphase only when the filter allows it.
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const CollisionFilter& f) : filter(f) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const CollisionFilter& filter;
    };

    PairFilter _pairFilter;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace Engine
