#pragma once
// The physics objects of one game object: its rigid body (holding the
// object's solid colliders) when it has one, or, for a kinematic body below
// a KinematicCompound, those colliders as children of the shared compound;
// and a standalone object for each other collider. Any change in make-up
// rebuilds them all; moving the transform only moves them.

#include "runtime/physics/physics_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace Engine {

class Collider;
class CompoundGroup;
class GameObject;
class Rigidbody;

class ObjectPhysics {
public:
    // `order` numbers records in the order objects first took part.
    ObjectPhysics(GameObject& object, btDiscreteDynamicsWorld& world, std::uint64_t order);
    ~ObjectPhysics();
    ObjectPhysics(const ObjectPhysics&) = delete;
    ObjectPhysics& operator=(const ObjectPhysics&) = delete;

    GameObject& Object() const { return _object; }
    std::uint64_t Order() const { return _order; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Drops the Bullet objects; call Rebuild next.
    void SetRigidbody(Rigidbody* body);
    Rigidbody* GetRigidbody() const { return _rigidbody; }
    // Attached to an ancestor's body: it moves when that body does.
    bool RidesBodyAbove() const { return _bodyAbove != nullptr; }
    bool Empty() const { return _colliders.empty() && !_rigidbody; }

    // Makes the Bullet objects anew; `bodyAbove` is the nearest ancestor's
    // body; with a `group` the body's solid colliders join its compound.
    void Rebuild(Rigidbody* bodyAbove, CompoundGroup* group);
    CompoundGroup* Group() const { return _group; }
    // Whether colliders' settings, the layer or the scale changed since the last build.
    bool OutOfDate() const;
    // Moves the objects to the transform; during a step (`dt` > 0) a
    // kinematic body also gets the velocity of its move since the last step.
    void FollowTransform(float dt);
    // That velocity alone, for a step when the transform is known not to have
    // moved since the last FollowTransform.
    void MoveKinematicBody(float dt);
    void RecordVelocities();
    // After a step, for an awake dynamic body: its pose goes to the transform
    // (WriteBack), then, once every body has written, the pose it reads back
    // becomes the one later syncs compare with (Settle).
    bool HasAwakeDynamicBody() const;
    void WriteBack();
    void Settle();

    PhysicsObject* ObjectOf(const Collider& collider) const;
    std::size_t ObjectCount() const { return _standalone.size() + (_body ? 1 : 0); }
    template <class F>
    void ForEachObject(F&& visit) {
        if (_body) visit(*_body);
        for (auto& object : _standalone) visit(*object);
    }

private:
    struct Built {
        Collider* collider;
        ColliderShape shape;
        bool trigger;
    };
    Pose CurrentPose() const;
    bool InBody(const Collider& collider) const;
    void Release();

    GameObject& _object;
    btDiscreteDynamicsWorld& _world;
    std::uint64_t _order;
    std::vector<Collider*> _colliders;  // enabled ones, in the order they were enabled
    Rigidbody* _rigidbody = nullptr;
    Rigidbody* _bodyAbove = nullptr;
    std::unique_ptr<PhysicsObject> _body;
    CompoundGroup* _group = nullptr;  // holding the body's colliders instead of _body
    std::vector<std::unique_ptr<PhysicsObject>> _standalone;
    std::vector<Built> _built;
    int _builtLayer = 0;
    Vec3 _builtScale{1, 1, 1};
    Pose _pose;         // the pose the objects were last put at
    Pose _poseAtStep;   // a kinematic body's pose at the last step
};

}  // namespace Engine
