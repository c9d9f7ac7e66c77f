#pragma once
// The shared compound of one KinematicCompound: which kinematic bodies'
// colliders are its children, and keeping them where their transforms are.

#include "platform/physics/collider.h"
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

    // `member`'s body and solid colliders become children; `scale` is the
    // member's world scale. Returns how many of them it holds.
    std::size_t Join(ObjectPhysics& member, Rigidbody& body, const std::vector<Collider*>& solid, const Vec3& scale);
    void Leave(const ObjectPhysics& member);

    // Places the compound at the owner's pose and each child at its object's,
    // once for the whole compound; during a step (`dt` > 0) it also gets the
    // velocity of the owner's move since the last step. Members whose layer,
    // scale or collider settings changed go to `stale`, to be rebuilt.
    void Follow(float dt, std::vector<const ObjectPhysics*>& stale);
    void MoveKinematicBody(float dt);
    void RecordVelocities();

private:
    // What a child was built from, compared at each sync in place of its
    // member's own check, so the records of grouped bodies need no visit.
    struct Settings {
        int layer;
        Vec3 scaleBelow;  // the local scales from the object up to the owner
        bool trigger;
        ColliderShape shape;
        bool operator==(const Settings&) const = default;
    };
    struct Child {
        const ObjectPhysics* member;
        const Collider* collider;
        const Transform* transform;
        btTransform offset;  // the shape's centre in its object's space
        Pose pose;           // the object's pose in the owner's, when the child was last put
        Settings settings;
    };
    struct Placement {
        Pose pose;
        Vec3 scaleBelow;
    };
    Pose OwnerPose() const;
    // `transform`'s pose in the owner's space (metres, unscaled).
    Placement RelativePose(const Transform& transform, const Vec3& ownerScale) const;
    static Settings SettingsOf(const Collider& collider, const Vec3& scaleBelow);
    static btTransform Local(const Child& child) { return ToBt(child.pose) * child.offset; }

    GameObject& _owner;
    std::uint64_t _order;
    std::unique_ptr<PhysicsObject> _object;
    std::vector<Child> _children;  // child i of the compound
    Pose _pose;        // the owner's pose the compound was last put at
    Pose _poseAtStep;  // and at the last step
    Vec3 _ownerScale;  // the owner's world scale the children were built at
};

}  // namespace Engine
