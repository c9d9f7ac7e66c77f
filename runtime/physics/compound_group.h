#pragma once
// The shared compound of one KinematicCompound: which kinematic bodies'
// colliders are its children, and keeping them where their transforms are.

#include "runtime/physics/physics_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace Engine {

class Collider;
class GameObject;
class ObjectPhysics;
class Rigidbody;
class Transform;

class CompoundGroup {
public:
    // `order` numbers groups in the order they were made, as records are.
    CompoundGroup(btDiscreteDynamicsWorld& world, GameObject& owner, std::uint64_t order);

    GameObject& Owner() const { return _owner; }
    std::uint64_t Order() const { return _order; }
    PhysicsObject& Object() const { return *_object; }
    // A body joins only on the owner's layer: the compound has one.
    bool Accepts(const GameObject& object) const;

    // `member`'s body and solid colliders become children; `scale` is the member's world scale.
    void Join(ObjectPhysics& member, Rigidbody& body, const std::vector<Collider*>& solid, const Vec3& scale);
    void Leave(const ObjectPhysics& member);

    // Places the compound at the owner's pose and each child at its object's,
    // once for the whole compound; during a step (`dt` > 0) it also gets the
    // velocity of the owner's move since the last step.
    void Follow(float dt);
    void MoveKinematicBody(float dt);
    void RecordVelocities();

private:
    struct Child {
        const ObjectPhysics* member;
        const Transform* transform;
        btTransform offset;  // the shape's centre in its object's space
        Pose pose;           // the object's pose in the owner's, when the child was last put
    };
    Pose OwnerPose() const;
    // `transform`'s pose in the owner's space (metres, unscaled).
    Pose RelativePose(const Transform& transform, const Vec3& ownerScale) const;
    static btTransform Local(const Child& child) { return ToBt(child.pose) * child.offset; }

    GameObject& _owner;
    std::uint64_t _order;
    std::unique_ptr<PhysicsObject> _object;
    std::vector<Child> _children;  // child i of the compound
    Pose _pose;        // the owner's pose the compound was last put at
    Pose _poseAtStep;  // and at the last step
};

}  // namespace Engine
