#include "runtime/physics/joint_system.h"

#include "platform/physics/joint.h"
#include "runtime/physics/physics_system.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// The user id Bullet leaves to us: set while the constraint is in the world.
constexpr int kHeld = 1;
constexpr int kLoose = 0;

}  // namespace

JointSystem& JointSystem::Current() {
    // The physics world first, so it steps (and is torn down) before this.
    PhysicsSystem::Current();
    return World::Current().Get<JointSystem>();
}

JointSystem* JointSystem::Find() { return World::HasCurrent() ? World::Current().Find<JointSystem>() : nullptr; }

JointSystem::JointSystem() {
    PhysicsSystem::Current().Dynamics().setInternalTickCallback(&JointSystem::BeforeBulletStep, nullptr, true);
}

void JointSystem::Add(Joint& joint) {
    if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.push_back(&joint);
}

void JointSystem::Remove(Joint& joint) { std::erase(_joints, &joint); }

// Inside Bullet's step, after the physics world synced its bodies: a body
// rebuilt since the last step is the one the joint takes hold of now.
// The world's user pointer is shared by both of Bullet's tick callbacks, so
// the system is found through the world that is stepping instead.
void JointSystem::BeforeBulletStep(btDynamicsWorld*, float stepSeconds) {
    JointSystem* self = Find();
    if (!self) return;
    // Index walk: a joint that goes is only marked for destruction here.
    for (std::size_t i = 0; i < self->_joints.size(); ++i) self->_joints[i]->TakeHold(stepSeconds);
}

void JointSystem::AfterFixedStep(float) {
    for (std::size_t i = 0; i < _joints.size(); ++i) _joints[i]->CheckBroken();
}

void HoldConstraint(btDiscreteDynamicsWorld& world, btTypedConstraint& constraint, bool bodiesTouch) {
    world.addConstraint(&constraint, !bodiesTouch);
    constraint.setUserConstraintId(kHeld);
}

void ReleaseConstraint(btDiscreteDynamicsWorld& world, btTypedConstraint& constraint) {
    world.removeConstraint(&constraint);
    constraint.setUserConstraintId(kLoose);
}

bool ConstraintHeld(const btTypedConstraint& constraint) { return constraint.getUserConstraintId() == kHeld; }

void ReleaseConstraintsOf(btDiscreteDynamicsWorld& world, const btRigidBody& body) {
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) {
        btTypedConstraint& constraint = *world.getConstraint(i);
        if (&constraint.getRigidBodyA() == &body || &constraint.getRigidBodyB() == &body)
            ReleaseConstraint(world, constraint);
    }
}

}  // namespace Engine
