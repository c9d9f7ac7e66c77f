/*
 * Wraps one Bullet collision object together with its shapes and the way back to colliders and
 * rigidbodies. A factory makes it as a plain object for one collider, a rigid body for one
 * Rigidbody, or a kinematic compound that takes children later; each sets the user pointer that Of
 * reads. _parts, and in a shared compound _bodies, run parallel to Bullet's children, so a child
 * index finds its collider and body. The destructor takes the object out of the world before its
 * shapes go.
 */
#include "runtime/physics/physics_object.h"

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "runtime/physics/joint_system.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

// Every object takes part in every broadphase test; the world's pair filter decides.
constexpr int kAllGroups = -1;

void SetMotionFlags(btCollisionObject& native, PhysicsObject::Motion motion, bool trigger) {
    // Bullet marks a new collision object, and a rigid body of zero mass, as static. Both motion
    // bits are therefore cleared first, or a kinematic object would end up with the two set.
    int flags = native.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (motion == PhysicsObject::Motion::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (motion == PhysicsObject::Motion::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    native.setCollisionFlags(flags);
    // Moved by us, not by the solver: they must never fall asleep.
    if (motion == PhysicsObject::Motion::Kinematic) native.setActivationState(DISABLE_DEACTIVATION);
    // Never moved by the solver: asleep, as Bullet keeps its own static bodies, so
    // their bounds are not refreshed every step (a move refreshes them) and their
    // pairs with sleeping bodies keep their contacts without being worked out again.
    if (motion == PhysicsObject::Motion::Static) native.setActivationState(ISLAND_SLEEPING);
}

}  // namespace

std::unique_ptr<PhysicsObject> PhysicsObject::ForCollider(btDiscreteDynamicsWorld& world, Collider& collider,
                                                          const Setup& setup) {
    BuiltShape built = BuildShape(collider.Shape(), setup.scale);
    if (!built.shape) return nullptr;
    std::unique_ptr<PhysicsObject> object(new PhysicsObject(world));
    object->_controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    // A character controller is kinematic and never a trigger, whatever the setup or its IsTrigger
    // say.
    object->_motion = object->_controller ? Motion::Kinematic : setup.motion;
    object->_trigger = collider.IsTrigger && !object->_controller;
    object->_layer = setup.layer;
    object->_attached = setup.attached;
    object->_parts = {&collider};
    object->_offset.setOrigin(built.offset);
    object->_native = std::make_unique<btCollisionObject>();
    object->_native->setCollisionShape(built.shape.get());
    object->_shapes.push_back(std::move(built));
    object->_native->setUserPointer(object.get());
    SetMotionFlags(*object->_native, object->_motion, object->_trigger);
    // Posed before it is added, so the broadphase first sees it in its place. SetPose reads the
    // motion, the offset and the controller mark, which must be set by now.
    object->SetPose(setup.pose);
    world.addCollisionObject(object->_native.get(), kAllGroups, kAllGroups);
    object->_inWorld = true;
    return object;
}

std::unique_ptr<PhysicsObject> PhysicsObject::ForBody(btDiscreteDynamicsWorld& world, Rigidbody& body,
                                                      const std::vector<Collider*>& colliders, const Setup& setup) {
    std::unique_ptr<PhysicsObject> object(new PhysicsObject(world));
    object->_motion = body.IsKinematic() ? Motion::Kinematic : Motion::Dynamic;
    object->_layer = setup.layer;
    object->_attached = &body;
    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* collider : colliders) {
        BuiltShape built = BuildShape(collider->Shape(), setup.scale);
        // Skipped before either list grows, so part i stays child i: if the second of three shapes
        // fails, the third becomes child 1 and part 1.
        if (!built.shape) continue;
        if (object->IsDynamic() && built.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
            Log::Warning("MeshCollider on the moving body '{}' only collides with primitive shapes", body.Name());
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), built.offset), built.shape.get());
        object->_parts.push_back(collider);
        object->_shapes.push_back(std::move(built));
    }
    btScalar mass = object->IsDynamic() ? body.Mass() : 0;
    // Written as !(mass > 0) so that NaN is caught too. Bullet would treat a mass of 0 as static.
    if (object->IsDynamic() && !(mass > 0)) {
        Log::Warning("Rigidbody on '{}': mass {} is not positive; 1 is used", body.Name(), mass);
        mass = 1;
    }
    btVector3 inertia(0, 0, 0);
    if (object->_parts.empty()) {
        // A body with no solid collider still moves; it just touches nothing.
        object->_root = std::make_unique<btEmptyShape>();
        // With zero inertia Bullet would not let the body turn; a mass of 5 gives 0.5 about each
        // axis.
        if (mass > 0) inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else {
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        object->_root = std::move(compound);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, object->_root.get(), inertia);
    info.m_startWorldTransform = ToBt(setup.pose);
    info.m_linearDamping = body.Drag();
    info.m_angularDamping = body.AngularDrag();
    info.m_linearSleepingThreshold = body.SleepSpeed();
    info.m_angularSleepingThreshold = body.SleepAngularSpeed();
    auto native = std::make_unique<btRigidBody>(info);
    native->setUserPointer(object.get());
    SetMotionFlags(*native, object->_motion, false);
    // Set before the body is added, since addRigidBody gives it the world's gravity unless this
    // flag is there.
    if (!body.UseGravity()) native->setFlags(native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    world.addRigidBody(native.get(), kAllGroups, kAllGroups);
    object->_inWorld = true;
    if (object->IsDynamic()) {
        native->setLinearVelocity(ToBt(body.Velocity()));
        native->setAngularVelocity(ToBt(body.AngularVelocity()));
    }
    object->_native = std::move(native);
    return object;
}

// No tree over the children: a body's handful of parts is quicker to walk
// than a tree to keep up while they move every frame.
std::unique_ptr<PhysicsObject> PhysicsObject::ForCompound(btDiscreteDynamicsWorld& world, int layer, const Pose& pose) {
    std::unique_ptr<PhysicsObject> object(new PhysicsObject(world));
    object->_motion = Motion::Kinematic;
    object->_layer = layer;
    auto compound = std::make_unique<btCompoundShape>(false);
    object->_compound = compound.get();
    object->_root = std::move(compound);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, object->_root.get());
    info.m_startWorldTransform = ToBt(pose);
    object->_native = std::make_unique<btRigidBody>(info);
    object->_native->setUserPointer(object.get());
    SetMotionFlags(*object->_native, Motion::Kinematic, false);
    // Not in the world yet: AddChild puts it there with its first child, and RemoveChild takes it
    // out with its last.
    return object;
}

PhysicsObject::PhysicsObject(btDiscreteDynamicsWorld& world) : _world(world) {}

PhysicsObject& PhysicsObject::Of(const btCollisionObject& native) {
    return *static_cast<PhysicsObject*>(native.getUserPointer());
}

PhysicsObject::~PhysicsObject() {
    if (!_inWorld) return;
    if (btRigidBody* body = Body()) {
        // Constraints point at the body, so they leave first. They then count as not held, and a
        // joint whose body was rebuilt takes hold of the new one before the next step.
        ReleaseConstraintsOf(_world, *body);
        _world.removeRigidBody(body);
    } else {
        _world.removeCollisionObject(_native.get());
    }
}

// Null for the plain collision objects of ForCollider, which is how the two kinds are told apart
// here.
btRigidBody* PhysicsObject::Body() const { return btRigidBody::upcast(_native.get()); }

Collider* PhysicsObject::PartAt(int childIndex) const {
    if (_parts.empty()) return nullptr;
    // With three parts, index 2 gives the third, while -1 or 3 falls back to the first.
    if (childIndex < 0 || childIndex >= static_cast<int>(_parts.size()) || !Body()) return _parts.front();
    return _parts[static_cast<std::size_t>(childIndex)];
}

Rigidbody* PhysicsObject::BodyAt(int childIndex) const {
    // AddChild is what fills _bodies; an object built for one collider or one body answers with
    // _attached, whatever the index.
    if (_bodies.empty()) return _attached;
    if (childIndex < 0 || childIndex >= static_cast<int>(_bodies.size())) return _bodies.front();
    return _bodies[static_cast<std::size_t>(childIndex)];
}

int PhysicsObject::AddChild(Collider& collider, Rigidbody& body, BuiltShape shape, const btTransform& local) {
    _compound->addChildShape(local, shape.shape.get());
    _childrenMoved = true;
    _parts.push_back(&collider);
    _bodies.push_back(&body);
    _shapes.push_back(std::move(shape));
    if (!_inWorld) {
        _world.addRigidBody(Body(), kAllGroups, kAllGroups);
        _inWorld = true;
    }
    return ChildCount() - 1;
}

void PhysicsObject::RemoveChild(int childIndex) {
    const auto index = static_cast<std::size_t>(childIndex);
    // Bullet fills the gap with its last child, and the swaps below do the same to the lists.
    // Removing child 1 of four turns child 3 into child 1, so an index kept from AddChild can go
    // stale.
    _compound->removeChildShapeByIndex(childIndex);
    _childrenMoved = true;
    std::swap(_parts[index], _parts.back());
    std::swap(_bodies[index], _bodies.back());
    std::swap(_shapes[index], _shapes.back());
    _parts.pop_back();
    _bodies.pop_back();
    _shapes.pop_back();
    if (_parts.empty() && _inWorld) {
        _world.removeRigidBody(Body());
        _inWorld = false;
    }
}

void PhysicsObject::SetChildTransform(int childIndex, const btTransform& local) {
    // The false puts off the bounds: moving ten children costs one recalculation, made by the next
    // SetPose.
    _compound->updateChildTransform(childIndex, local, false);
    _childrenMoved = true;
}

void PhysicsObject::SetPose(const Pose& objectPose) {
    // The offset turns with the object. For one at the origin turned 90 degrees about Z, an offset
    // of (0, 1, 0) puts the centre at (-1, 0, 0); a controller's capsule goes there too but keeps
    // no rotation.
    btTransform transform = ToBt(objectPose) * _offset;
    // A character controller's capsule stays upright whatever its object's rotation.
    if (_controller) transform = btTransform(btQuaternion::getIdentity(), ToBt(objectPose) * _offset.getOrigin());
    if (_childrenMoved) _compound->recalculateLocalAabb();
    _childrenMoved = false;
    _native->setWorldTransform(transform);
    // A kinematic body keeps its last-step pose here: Bullet takes its velocity from the gap
    // between the two transforms, which would be zero if both moved.
    if (_motion != Motion::Kinematic || !Body()) _native->setInterpolationWorldTransform(transform);
    if (IsDynamic()) _native->activate(true);
    // There is no handle while the object is out of the world, as when ForCollider calls this;
    // adding it works out the bounds.
    if (_native->getBroadphaseHandle()) _world.updateSingleAabb(_native.get());
}

// Only the linear part: it is what contacts report as the body's speed.
// Bullet works a kinematic body's velocities out again from its pose at the
// last step and its pose now when the step starts, turn included.
void PhysicsObject::SetKinematicVelocity(const Pose& from, const Pose& to, float dt) {
    btRigidBody* body = Body();
    if (!body || _motion != Motion::Kinematic || dt <= 0) return;
    // Moving from x = 1 to x = 1.1 in 0.02 s gives 5; the check above keeps a zero dt from
    // dividing.
    body->setLinearVelocity((ToBt(to.position) - ToBt(from.position)) / dt);
}

}  // namespace Engine
